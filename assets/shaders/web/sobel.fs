#version 300 es
// The browser's copy (WebGL 2, GLSL ES 3.00) of ../sobel.fs: the same picture, with the precision
// GLSL ES asks for.
precision highp float;

// Edges: a Sobel filter over brightness; outlines glow, flat areas go dark.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

float luma(vec2 uv) {
    return dot(texture(texture0, uv).rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    float tl = luma(fragTexCoord + px * vec2(-1.0, -1.0));
    float t  = luma(fragTexCoord + px * vec2( 0.0, -1.0));
    float tr = luma(fragTexCoord + px * vec2( 1.0, -1.0));
    float l  = luma(fragTexCoord + px * vec2(-1.0,  0.0));
    float r  = luma(fragTexCoord + px * vec2( 1.0,  0.0));
    float bl = luma(fragTexCoord + px * vec2(-1.0,  1.0));
    float b  = luma(fragTexCoord + px * vec2( 0.0,  1.0));
    float br = luma(fragTexCoord + px * vec2( 1.0,  1.0));

    float gx = -tl - 2.0 * l - bl + tr + 2.0 * r + br;
    float gy = -tl - 2.0 * t - tr + bl + 2.0 * b + br;
    float edge = clamp(sqrt(gx * gx + gy * gy), 0.0, 1.0);

    vec3 src = texture(texture0, fragTexCoord).rgb;
    finalColor = vec4(mix(vec3(0.0), src + vec3(edge * 0.5), edge), 1.0) * colDiffuse * fragColor;
}
