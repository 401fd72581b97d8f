// Silhouettes for the outline masks: every covered pixel white, drawn with the object's own
// transform so that, depth tested, the scene hides what is behind it.
//   pass 0: the silhouette; 1: alpha tested with _MainTex against _Cutoff; 2: only where the
//   surface faces _DotClampDirection on screen (by more than _DotThreshold, ramped by
//   _DotSharpness).
// _Offset pushes the surface out in world units: away from the pivot (_OffsetOrigin 0) or along
// the normals (1: the shape grows about its own middle wherever its pivot sits). An object
// smaller on screen than _RenderingSpaceThreshold grows as it would at that size (_SizeOnScreen
// is its size), at most eight times; the feature's scissor rects count on that limit.
#queue Geometry

#common
uniform mat4 _ObjectToWorld;
uniform mat4 _ViewProjection;
uniform mat4 _ViewMatrix;
uniform float _SizeOnScreen;
uniform float _RenderingSpaceThreshold;
uniform float _Offset;
uniform float _OffsetOrigin;
uniform float _Cutoff;
uniform float _DotThreshold;
uniform float _DotSharpness;
uniform vec4 _DotClampDirection;
uniform sampler2D _MainTex;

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
    if (texture(_MainTex, uv).a < _Cutoff) {
        discard;
    }
    fragColor = vec4(1.0);
}

#pass DotClamped
#zwrite off
#vertex
in vec3 _Position;
in vec3 _Normal;
out vec3 viewNormal;

void main() {
    viewNormal = mat3(_ViewMatrix) * mat3(_ObjectToWorld) * _Normal;
    gl_Position = _ViewProjection * OffsetPosition(_Position, _Normal);
}

#fragment
in vec3 viewNormal;
out vec4 fragColor;

void main() {
    vec2 facing = viewNormal.xy;
    float along = dot(facing / max(length(facing), 0.00001), _DotClampDirection.xy);
    float amount = clamp((along - _DotThreshold) * _DotSharpness / max(1.0 - _DotThreshold, 0.001),
                         0.0, 1.0);
    fragColor = vec4(amount);
}
