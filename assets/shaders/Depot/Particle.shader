// Camera-facing particle quads: the vertex colour times _BaseColor, faded towards the rim of a
// round spot, added over the scene (sparks, glows, steam).
#queue Transparent

#common
uniform mat4 _ObjectToWorld;
uniform mat4 _ViewProjection;
uniform vec4 _BaseColor;

#pass Forward
#blend additive
#zwrite off
#cull off
#vertex
in vec3 _Position;
in vec4 _Color;
in vec2 _UV;
out vec4 color;
out vec2 uv;

void main() {
    color = _Color * _BaseColor;
    uv = _UV;
    gl_Position = _ViewProjection * _ObjectToWorld * vec4(_Position, 1.0);
}

#fragment
in vec4 color;
in vec2 uv;
out vec4 fragColor;

void main() {
    float spot = 1.0 - smoothstep(0.2, 1.0, length(uv * 2.0 - 1.0));
    fragColor = vec4(color.rgb, color.a * spot);
}
