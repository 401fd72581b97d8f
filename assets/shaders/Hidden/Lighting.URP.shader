// A painted light pool into the time-of-day light mask: _MainColor (its alpha the strength)
// where _MainTex's alpha shapes it over the object's flat mesh. Lights add up.
#queue Geometry

#common
uniform mat4 _ObjectToWorld;
uniform mat4 _ViewProjection;
uniform sampler2D _MainTex;
uniform vec4 _MainColor;

#pass Light
#blend additive
#zwrite off
#cull off
#vertex
in vec3 _Position;
in vec2 _UV;
out vec2 uv;

void main() {
    uv = _UV;
    gl_Position = _ViewProjection * (_ObjectToWorld * vec4(_Position, 1.0));
}

#fragment
in vec2 uv;
out vec4 fragColor;

void main() {
    fragColor = vec4(_MainColor.rgb, clamp(texture(_MainTex, uv).a * _MainColor.a, 0.0, 1.0));
}
