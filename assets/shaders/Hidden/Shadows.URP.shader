// A painted shadow into the time-of-day shadow mask: the shape is _MainTex's alpha over the
// object's flat mesh, shaped by _ShadowPower and scaled by _ShadowStrength. Shadows that
// overlap keep the darker of the two instead of adding up.
#queue Geometry

#common
uniform mat4 _ObjectToWorld;
uniform mat4 _ViewProjection;
uniform sampler2D _MainTex;
uniform float _ShadowStrength;
uniform float _ShadowPower;

#pass Shadow
#blend max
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
    float shape = texture(_MainTex, uv).a;
    float shadow = clamp(pow(shape, max(_ShadowPower, 0.01)) * _ShadowStrength, 0.0, 1.0);
    fragColor = vec4(shadow);
}
