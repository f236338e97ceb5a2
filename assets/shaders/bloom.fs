#version 330

// Bloom: the bright parts of the picture bleed a soft glow into their surroundings.
// Kept to a dozen taps so the software renderers of test machines keep up.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

const float threshold = 0.45;
const float strength = 0.9;

vec3 bright(vec2 uv) {
    vec3 c = texture(texture0, uv).rgb;
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    return c * smoothstep(threshold, 1.0, luma);
}

void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    vec4 base = texture(texture0, fragTexCoord);

    vec3 glow = vec3(0.0);
    // two rings of six taps, the inner one weighted more
    for (int i = 0; i < 6; i++) {
        float a = float(i) * 1.0471976;  // 60 degrees
        vec2 dir = vec2(cos(a), sin(a));
        glow += bright(fragTexCoord + dir * px * 3.0) * 0.11;
        glow += bright(fragTexCoord + dir.yx * px * 7.0) * 0.055;
    }

    finalColor = vec4(base.rgb + glow * strength, base.a) * colDiffuse * fragColor;
}
