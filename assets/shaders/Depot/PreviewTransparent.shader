// A see-through preview of something not built yet: the base colour, lightly shaded, blended
// over what is behind by its alpha, with silhouettes lit up so the shape reads over any ground.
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
    vec3 toEye = normalize(_CameraPosition.xyz - worldPosition);
    float diffuse = max(dot(normal, _MainLightDirection.xyz) * 0.5 + 0.5, 0.0);
    vec3 color = _BaseColor.rgb * (0.7 + 0.3 * diffuse * _MainLightColor.rgb);
    // Faces seen at a grazing angle light up towards white and cover more.
    float rim = pow(1.0 - abs(dot(normal, toEye)), 2.0);
    color = mix(color, vec3(1.0), rim * 0.5);
    float alpha = _BaseColor.a + (1.0 - _BaseColor.a) * rim * 0.5;
    if (_FogParams.z > 0.5) {
        float distanceToEye = length(worldPosition - _CameraPosition.xyz);
        float fog = clamp((distanceToEye - _FogParams.x) / max(_FogParams.y - _FogParams.x, 0.001),
                          0.0, 1.0);
        color = mix(color, _FogColor.rgb, fog);
    }
    fragColor = vec4(color, alpha);
}
