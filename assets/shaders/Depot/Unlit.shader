// A flat colour with no lighting, for markers, UI-like shapes and tests.
#queue Geometry

#instancing
#common
#ifndef INSTANCING
uniform mat4 _ObjectToWorld;
#endif
uniform mat4 _ViewProjection;
uniform vec4 _BaseColor;

#pass Forward
#vertex
in vec3 _Position;

void main() {
    gl_Position = _ViewProjection * _ObjectToWorld * vec4(_Position, 1.0);
}

#fragment
out vec4 fragColor;

void main() {
    fragColor = _BaseColor;
}
