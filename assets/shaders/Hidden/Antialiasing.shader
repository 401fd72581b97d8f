// Smooths the camera image's hard edges (_MainTex) as a post pass, for devices where
// multisampling costs too much. Where the luma around a pixel hardly changes the pixel stays as
// it is; across an edge it averages two samples taken along the edge's direction.
#queue Geometry

#common
uniform sampler2D _MainTex;

#pass Smooth
#ztest off
#zwrite off
#cull off
#vertex
void main() {
    // Vertex 0, 1, 2 at (-1, -1), (3, -1), (-1, 3): one triangle over the whole target.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
}

#fragment
out vec4 fragColor;

// Below this luma contrast (absolute, or relative to the brightest neighbour) nothing is an edge.
const float ContrastMin = 0.05;
const float ContrastRelative = 0.125;
// How far along an edge the samples reach, in pixels.
const float SpanMax = 8.0;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// Software renderers run both sides of a branch, so the four neighbours are plain texel reads
// and only the two samples along the edge are filtered.
vec4 Texel(ivec2 at, ivec2 last) {
    return texelFetch(_MainTex, clamp(at, ivec2(0), last), 0);
}

void main() {
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 last = size - 1;
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 center = Texel(at, last);
    float lumaM = Luma(center.rgb);
    float lumaN = Luma(Texel(at + ivec2(0, 1), last).rgb);
    float lumaS = Luma(Texel(at + ivec2(0, -1), last).rgb);
    float lumaE = Luma(Texel(at + ivec2(1, 0), last).rgb);
    float lumaW = Luma(Texel(at + ivec2(-1, 0), last).rgb);
    float lumaMin = min(lumaM, min(min(lumaN, lumaS), min(lumaE, lumaW)));
    float lumaMax = max(lumaM, max(max(lumaN, lumaS), max(lumaE, lumaW)));
    if (lumaMax - lumaMin < max(ContrastMin, lumaMax * ContrastRelative)) {
        fragColor = center;
        return;
    }
    // Along the edge: perpendicular to the luma gradient.
    vec2 direction = vec2(lumaS - lumaN, lumaW - lumaE);
    float reduce = max((lumaN + lumaS + lumaE + lumaW) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    vec2 texel = 1.0 / vec2(size);
    direction = clamp(direction * scale, vec2(-SpanMax), vec2(SpanMax)) * texel;
    vec2 uv = gl_FragCoord.xy * texel;
    vec3 along = 0.5 * (texture(_MainTex, uv - direction / 6.0).rgb +
                        texture(_MainTex, uv + direction / 6.0).rgb);
    fragColor = vec4(along, center.a);
}
