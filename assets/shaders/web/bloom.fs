#version 300 es
// The browser's copy (WebGL 2, GLSL ES 3.00) of ../bloom.fs: the same picture, with the precision
// GLSL ES asks for.
precision highp float;

// Bloom: the bright parts of the picture bleed a soft glow into their surroundings.
// Eight point taps keep it cheap enough for software renderers, where every tap of a
// full-screen pass counts.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

const float threshold = 0.35;
const float strength = 0.8;

vec3 bright(vec2 uv) {
    vec3 c = texture(texture0, uv).rgb;
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    return c * smoothstep(threshold, 0.95, luma);
}

void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    vec4 base = texture(texture0, fragTexCoord);
    vec3 glow = vec3(0.0);
    // a near ring on the axes and a far ring on the diagonals
    glow += bright(fragTexCoord + vec2( 3.5,  0.0) * px);
    glow += bright(fragTexCoord + vec2(-3.5,  0.0) * px);
    glow += bright(fragTexCoord + vec2( 0.0,  3.5) * px);
    glow += bright(fragTexCoord + vec2( 0.0, -3.5) * px);
    glow *= 0.16;
    vec3 far = vec3(0.0);
    far += bright(fragTexCoord + vec2( 5.5,  5.5) * px);
    far += bright(fragTexCoord + vec2(-5.5,  5.5) * px);
    far += bright(fragTexCoord + vec2( 5.5, -5.5) * px);
    far += bright(fragTexCoord + vec2(-5.5, -5.5) * px);
    glow += far * 0.09;
    finalColor = vec4(base.rgb + glow * strength, base.a) * colDiffuse * fragColor;
}
