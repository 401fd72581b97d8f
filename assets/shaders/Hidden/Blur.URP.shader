// The time-of-day light blur over _MainTex, _Width samples each way with the weights
// _GaussSamples: pass 0 across, pass 1 down and brightened by _Intensity (soft, glowing
// pools), pass 2 down as it is. Widths are clamped to the 32 weights there are.
#queue Geometry

#common
uniform sampler2D _MainTex;
uniform float _GaussSamples[32];
uniform float _Width;
uniform float _Intensity;

// Vertex 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle over the whole target.
vec2 Corner(int vertex) {
    return vec2(float((vertex & 1) << 2), float((vertex & 2) << 1)) - 1.0;
}

vec4 Blur(vec2 uv, vec2 stepUv) {
    int taps = clamp(int(_Width + 0.5), 1, 32);
    vec4 sum = vec4(0.0);
    for (int i = 1 - taps; i < taps; ++i) {
        sum += _GaussSamples[abs(i)] * texture(_MainTex, uv + stepUv * float(i));
    }
    return sum;
}

#pass Across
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
    fragColor = Blur(uv, vec2(1.0 / float(textureSize(_MainTex, 0).x), 0.0));
}

#pass DownSoft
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
    fragColor = clamp(Blur(uv, vec2(0.0, 1.0 / float(textureSize(_MainTex, 0).y))) * _Intensity,
                      0.0, 1.0);
}

#pass Down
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
    fragColor = clamp(Blur(uv, vec2(0.0, 1.0 / float(textureSize(_MainTex, 0).y))), 0.0, 1.0);
}
