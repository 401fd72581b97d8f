// A sprite's texture times _BaseColor, unlit and blended over the scene from both sides
// (emote bubbles, markers).
#queue Transparent

#common
uniform mat4 _ObjectToWorld;
uniform mat4 _ViewProjection;
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;

#pass Forward
#blend alpha
#zwrite off
#cull off
#vertex
in vec3 _Position;
in vec2 _UV;
out vec2 uv;

void main() {
    uv = _UV;
    gl_Position = _ViewProjection * _ObjectToWorld * vec4(_Position, 1.0);
}

#fragment
in vec2 uv;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, uv) * _BaseColor;
}
