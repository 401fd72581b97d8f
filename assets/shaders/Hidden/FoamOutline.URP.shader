// Blurs the foam masks and lays an animated foam rim over the image. The horizontal passes blur
// the mask (_MainTex) into a two-channel target, keeping the value in both (8 bits and 8 more
// below them); the vertical passes blur that and composite.
//   0, 1: screen space: the mask blurred by _Width samples (weights _GaussSamples) times
//         _Intensity, outside the unscaled silhouette (_FoamMaskDefaultScaleTex), is the rim;
//         a solid line hugs the object, and foam lines move out through the rim: _LineWidth is
//         the phase of the lines across it (in radians), _FoamSpeed a hundredth of their speed
//         in radians a second, both broken up by a drifting grain;
//   2, 3: the same in local space: samples step with the object's size on screen
//         (_SizeOnScreen), from a quarter to two texels.
// _Color is the foam's colour and opacity. Widths are clamped to the 32 weights there are.
#queue Geometry

#common
uniform sampler2D _MainTex;
uniform sampler2D _FoamMaskDefaultScaleTex;
uniform float _GaussSamples[32];
uniform float _Width;
uniform float _Intensity;
uniform float _LineWidth;
uniform float _FoamSpeed;
uniform vec4 _Color;
uniform float _SizeOnScreen;
uniform float _Time;

// Vertex 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle over the whole target.
vec2 Corner(int vertex) {
    return vec2(float((vertex & 1) << 2), float((vertex & 2) << 1)) - 1.0;
}

vec4 Encode(float value) {
    float scaled = clamp(value, 0.0, 1.0) * 255.0;
    float high = floor(scaled);
    return vec4(high / 255.0, scaled - high, 0.0, 1.0);
}

float Decode(vec4 texel) {
    return texel.r + texel.g / 255.0;
}

int Taps() {
    return clamp(int(_Width + 0.5), 1, 32);
}

float LocalStep() {
    return clamp(_SizeOnScreen * 4.0, 0.25, 2.0);
}

float BlurMask(vec2 uv, vec2 stepUv) {
    int taps = Taps();
    float sum = 0.0;
    for (int i = 1 - taps; i < taps; ++i) {
        sum += _GaussSamples[abs(i)] * texture(_MainTex, uv + stepUv * float(i)).r;
    }
    return sum;
}

float BlurEncoded(vec2 uv, vec2 stepUv) {
    int taps = Taps();
    float sum = 0.0;
    for (int i = 1 - taps; i < taps; ++i) {
        sum += _GaussSamples[abs(i)] * Decode(texture(_MainTex, uv + stepUv * float(i)));
    }
    return sum;
}

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Grain(vec2 point) {
    vec2 cell = floor(point);
    vec2 f = fract(point);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), f.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), f.x), f.y);
}

vec4 Foam(vec2 uv, vec2 pixel, float blurred) {
    float inside = texture(_FoamMaskDefaultScaleTex, uv).r;
    float rim = clamp(blurred * _Intensity, 0.0, 1.0) * (1.0 - inside);
    if (rim <= 0.004) {
        return vec4(0.0);
    }
    // The rim fades with the distance from the object, so its levels are rings around it.
    float phase = (1.0 - rim) * _LineWidth - _Time * _FoamSpeed * 0.02;
    float lines = smoothstep(0.3, 0.85, 0.5 + 0.5 * sin(phase));
    float grain = Grain(pixel * 0.18 + vec2(_Time * 0.6, -_Time * 0.4));
    float foam = max(smoothstep(0.3, 0.75, rim), sqrt(rim) * lines * (0.35 + 0.65 * grain));
    return vec4(clamp(_Color.rgb, 0.0, 1.0), clamp(foam * _Color.a, 0.0, 1.0));
}

#pass Horizontal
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
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    fragColor = Encode(BlurMask(uv, vec2(texel.x, 0.0)));
}

#pass Vertical
#blend alpha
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
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    fragColor = Foam(uv, gl_FragCoord.xy, BlurEncoded(uv, vec2(0.0, texel.y)));
    if (fragColor.a <= 0.0) {
        discard;
    }
}

#pass HorizontalLocal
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
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    fragColor = Encode(BlurMask(uv, vec2(texel.x * LocalStep(), 0.0)));
}

#pass VerticalLocal
#blend alpha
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
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    fragColor = Foam(uv, gl_FragCoord.xy, BlurEncoded(uv, vec2(0.0, texel.y * LocalStep())));
    if (fragColor.a <= 0.0) {
        discard;
    }
}
