// Blurs the outline masks and lays the outlines over the image. The horizontal passes blur the
// mask (_MainTex) into a 5-6-5 target, keeping the value in two channels (6 bits and 5 more
// below them) so that soft glows do not band; the vertical passes blur that and composite.
//   0, 1: the outer outline in screen space: _Color where the mask blurred by _Width samples
//         (weights _GaussSamples) times _Intensity reaches outside the silhouette
//         (_MaskDefaultScaleTex), and _FillColor mixed over the silhouette by its alpha;
//   2, 3: the inner outline: the outside blurred by _InnerWidth (_InnerGaussSamples) times
//         _InnerIntensity, reaching inside the silhouette, in _InnerColor;
//   4, 5: passes 0 and 1 in local space: samples step with the object's size on screen
//         (_SizeOnScreen), from a quarter to two texels, so outlines keep their size against it.
// An intensity of 100 makes a hard edge. Widths are clamped to the 32 weights there are.
#queue Geometry

#common
uniform sampler2D _MainTex;
uniform sampler2D _MaskDefaultScaleTex;
uniform float _GaussSamples[32];
uniform float _InnerGaussSamples[32];
uniform float _Width;
uniform float _InnerWidth;
uniform float _Intensity;
uniform float _InnerIntensity;
uniform vec4 _Color;
uniform vec4 _InnerColor;
uniform vec4 _FillColor;
uniform float _SizeOnScreen;

// Vertex 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle over the whole target.
vec2 Corner(int vertex) {
    return vec2(float((vertex & 1) << 2), float((vertex & 2) << 1)) - 1.0;
}

vec4 Encode(float value) {
    float scaled = clamp(value, 0.0, 1.0) * 63.0;
    float high = floor(scaled);
    return vec4(scaled - high, high / 63.0, 0.0, 1.0);
}

float Decode(vec4 texel) {
    return texel.g + texel.r / 63.0;
}

int Taps(float width) {
    return clamp(int(width + 0.5), 1, 32);
}

float LocalStep() {
    return clamp(_SizeOnScreen * 4.0, 0.25, 2.0);
}

// The mask (or what is outside it) blurred along a step.
float BlurMask(vec2 uv, vec2 stepUv, bool outside, float width, bool inner) {
    int taps = Taps(width);
    float sum = 0.0;
    for (int i = 1 - taps; i < taps; ++i) {
        float mask = texture(_MainTex, uv + stepUv * float(i)).r;
        float weight = inner ? _InnerGaussSamples[abs(i)] : _GaussSamples[abs(i)];
        sum += weight * (outside ? 1.0 - mask : mask);
    }
    return sum;
}

// The horizontal result blurred along a step.
float BlurEncoded(vec2 uv, vec2 stepUv, float width, bool inner) {
    int taps = Taps(width);
    float sum = 0.0;
    for (int i = 1 - taps; i < taps; ++i) {
        float weight = inner ? _InnerGaussSamples[abs(i)] : _GaussSamples[abs(i)];
        sum += weight * Decode(texture(_MainTex, uv + stepUv * float(i)));
    }
    return sum;
}

// The outer outline and the fill, which lie on either side of the silhouette's edge.
vec4 Outer(vec2 uv, float blurred) {
    float inside = texture(_MaskDefaultScaleTex, uv).r;
    float outline = clamp(clamp(blurred * _Intensity, 0.0, 1.0) * (1.0 - inside) * _Color.a, 0.0,
                          1.0);
    float fill = inside * clamp(_FillColor.a, 0.0, 1.0);
    float alpha = outline + fill;
    if (alpha <= 0.0) {
        return vec4(0.0);
    }
    return vec4((clamp(_Color.rgb, 0.0, 1.0) * outline + clamp(_FillColor.rgb, 0.0, 1.0) * fill) /
                    alpha,
                min(alpha, 1.0));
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
    fragColor = Encode(BlurMask(uv, vec2(texel.x, 0.0), false, _Width, false));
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
    fragColor = Outer(uv, BlurEncoded(uv, vec2(0.0, texel.y), _Width, false));
    if (fragColor.a <= 0.0) {
        discard;
    }
}

#pass InnerHorizontal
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
    fragColor = Encode(BlurMask(uv, vec2(texel.x, 0.0), true, _InnerWidth, true));
}

#pass InnerVertical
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
    float blurred = BlurEncoded(uv, vec2(0.0, texel.y), _InnerWidth, true);
    float inside = texture(_MaskDefaultScaleTex, uv).r;
    float alpha = clamp(blurred * _InnerIntensity * _InnerColor.a, 0.0, 1.0) * inside;
    if (alpha <= 0.0) {
        discard;
    }
    fragColor = vec4(clamp(_InnerColor.rgb, 0.0, 1.0), alpha);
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
    fragColor = Encode(BlurMask(uv, vec2(texel.x * LocalStep(), 0.0), false, _Width, false));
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
    fragColor = Outer(uv, BlurEncoded(uv, vec2(0.0, texel.y * LocalStep()), _Width, false));
    if (fragColor.a <= 0.0) {
        discard;
    }
}
