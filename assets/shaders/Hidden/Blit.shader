// Copies _MainTex over the whole target, tinted by _BaseColor; blits draw it as one procedural
// triangle.
#queue Geometry

#common
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;

#pass Copy
#ztest off
#zwrite off
#cull off
#vertex
out vec2 uv;

void main() {
    // Vertex 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle over the whole target.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}

#fragment
in vec2 uv;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, uv) * _BaseColor;
}
