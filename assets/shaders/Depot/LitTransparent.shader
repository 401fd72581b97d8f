// Lit like Depot/Lit, blended over what is behind by the base colour's alpha (glass, water).
#queue Transparent

#instancing
#common
#ifndef INSTANCING
uniform mat4 _ObjectToWorld;
#endif
uniform mat4 _ViewProjection;
uniform vec4 _CameraPosition;
uniform vec4 _MainLightDirection;
uniform vec4 _MainLightColor;
uniform vec4 _AmbientColor;
uniform vec4 _FogColor;
uniform vec4 _FogParams;
uniform vec4 _BaseColor;

#pass Forward
#blend alpha
#zwrite off
#vertex
in vec3 _Position;
in vec3 _Normal;
out vec3 worldNormal;
out vec3 worldPosition;

void main() {
    vec4 world = _ObjectToWorld * vec4(_Position, 1.0);
    worldPosition = world.xyz;
    worldNormal = transpose(inverse(mat3(_ObjectToWorld))) * _Normal;
    gl_Position = _ViewProjection * world;
}

#fragment
in vec3 worldNormal;
in vec3 worldPosition;
out vec4 fragColor;

void main() {
    vec3 normal = normalize(worldNormal);
    float wrap = 0.35;
    float diffuse = max((dot(normal, _MainLightDirection.xyz) + wrap) / (1.0 + wrap), 0.0);
    vec3 color = _BaseColor.rgb * (_AmbientColor.rgb * 0.6 + _MainLightColor.rgb * diffuse * 0.75);
    if (_FogParams.z > 0.5) {
        float distanceToEye = length(worldPosition - _CameraPosition.xyz);
        float fog = clamp((distanceToEye - _FogParams.x) / max(_FogParams.y - _FogParams.x, 0.001),
                          0.0, 1.0);
        color = mix(color, _FogColor.rgb, fog);
    }
    fragColor = vec4(color, _BaseColor.a);
}
