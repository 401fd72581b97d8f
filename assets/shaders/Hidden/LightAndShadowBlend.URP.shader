// Blends the time-of-day masks into the camera image (_MainTex): shadows (_ShadowMask) darken
// towards a cool sky blue rather than black, light pools (_LightMask) brighten as a screen
// blend, so lit white stays white; _Intensity scales both.
#queue Geometry

#common
uniform sampler2D _MainTex;
uniform sampler2D _ShadowMask;
uniform sampler2D _LightMask;
uniform float _Intensity;

#pass Blend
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

const vec3 ShadowTint = vec3(0.42, 0.48, 0.62);

void main() {
    vec4 color = texture(_MainTex, uv);
    float shadow = clamp(texture(_ShadowMask, uv).r * _Intensity, 0.0, 1.0);
    vec3 light = clamp(texture(_LightMask, uv).rgb * _Intensity, 0.0, 1.0);
    vec3 shaded = color.rgb * mix(vec3(1.0), ShadowTint, shadow);
    fragColor = vec4(1.0 - (1.0 - shaded) * (1.0 - light), color.a);
}
