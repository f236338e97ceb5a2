#version 300 es
// The browser's copy (WebGL 2, GLSL ES 3.00) of ../grayscale.fs: the same picture, with the precision
// GLSL ES asks for.
precision highp float;

// Grayscale: the picture drained of colour, by perceived brightness.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

void main() {
    vec4 c = texture(texture0, fragTexCoord) * colDiffuse * fragColor;
    float gray = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    finalColor = vec4(vec3(gray), c.a);
}
