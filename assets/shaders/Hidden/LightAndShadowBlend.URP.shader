// Blends the time-of-day masks into the camera image it is drawn over, by the blend state alone
// (nothing reads the image): pass 0 multiplies it where shadows (_ShadowMask) lie, darkening
// towards a cool sky blue rather than black; pass 1 brightens it where light pools (_LightMask)
// lie, as a screen blend, so lit white stays white. _Intensity scales both; the image's alpha
// stays as it is.
#queue Geometry

#common
uniform sampler2D _ShadowMask;
uniform sampler2D _LightMask;
uniform float _Intensity;

// Vertex 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle over the whole target.
vec2 Corner(int vertex) {
    return vec2(float((vertex & 1) << 2), float((vertex & 2) << 1)) - 1.0;
}

#pass Shade
#blend multiply
#ztest off
#zwrite off
#cull off
#vertex
out vec2 uv;

void main() {
    vec2 corner = Corner(gl_VertexID);
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}

#fragment
in vec2 uv;
out vec4 fragColor;

const vec3 ShadowTint = vec3(0.42, 0.48, 0.62);

void main() {
    float shadow = clamp(texture(_ShadowMask, uv).r * _Intensity, 0.0, 1.0);
    fragColor = vec4(mix(vec3(1.0), ShadowTint, shadow), 1.0);
}

#pass Light
#blend screen
#ztest off
#zwrite off
#cull off
#vertex
out vec2 uv;

void main() {
    vec2 corner = Corner(gl_VertexID);
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}

#fragment
in vec2 uv;
out vec4 fragColor;

void main() {
    vec3 light = clamp(texture(_LightMask, uv).rgb * _Intensity, 0.0, 1.0);
    fragColor = vec4(light, 0.0);
}
