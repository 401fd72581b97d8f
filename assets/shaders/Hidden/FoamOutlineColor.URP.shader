// Silhouettes for the foam masks (two channels): every covered pixel full, drawn with the
// object's own transform so that, depth tested, the scene hides what is behind it.
//   pass 0: the silhouette; 1: alpha tested with _FoamMainTex against _Cutoff.
// _Offset pushes the surface out in world units: away from the pivot (_OffsetOrigin 0) or along
// the normals (1). An object smaller on screen than _RenderingSpaceThreshold grows as it would
// at that size (_SizeOnScreen is its size), at most eight times; the feature's scissor rects
// count on that limit.
#queue Geometry

#common
uniform mat4 _ObjectToWorld;
uniform mat4 _ViewProjection;
uniform float _SizeOnScreen;
uniform float _RenderingSpaceThreshold;
uniform float _Offset;
uniform float _OffsetOrigin;
uniform float _Cutoff;
uniform sampler2D _FoamMainTex;

vec4 OffsetPosition(vec3 position, vec3 normal) {
    vec4 world = _ObjectToWorld * vec4(position, 1.0);
    if (_Offset != 0.0) {
        float scale = 1.0;
        if (_SizeOnScreen < _RenderingSpaceThreshold) {
            scale = min(_RenderingSpaceThreshold / max(_SizeOnScreen, 0.0001), 8.0);
        }
        vec3 away = _OffsetOrigin > 0.5 ? mat3(_ObjectToWorld) * normal
                                        : world.xyz - _ObjectToWorld[3].xyz;
        float size = length(away);
        if (size > 0.00001) {
            world.xyz += away / size * (_Offset * scale);
        }
    }
    return world;
}

#pass Silhouette
#zwrite off
#cull off
#vertex
in vec3 _Position;
in vec3 _Normal;

void main() {
    gl_Position = _ViewProjection * OffsetPosition(_Position, _Normal);
}

#fragment
out vec4 fragColor;

void main() {
    fragColor = vec4(1.0);
}

#pass AlphaTested
#zwrite off
#cull off
#vertex
in vec3 _Position;
in vec3 _Normal;
in vec2 _UV;
out vec2 uv;

void main() {
    uv = _UV;
    gl_Position = _ViewProjection * OffsetPosition(_Position, _Normal);
}

#fragment
in vec2 uv;
out vec4 fragColor;

void main() {
    if (texture(_FoamMainTex, uv).a < _Cutoff) {
        discard;
    }
    fragColor = vec4(1.0);
}
