// Screen-space UI quads: positions in pixels from the bottom left, a texture and a vertex colour.
// The UIAlpha8 pass draws single-channel textures (the glyph atlas) as white with their red
// channel for alpha; WebGL 2 cannot swizzle textures, so the shader does.
#queue 4000

#common
uniform vec4 _ScreenSize;
uniform sampler2D _MainTex;

#pass UI
#blend alpha
#zwrite off
#ztest off
#cull off
#vertex
in vec2 _Position;
in vec2 _UV;
in vec4 _Color;
out vec2 uv;
out vec4 color;

void main() {
    uv = _UV;
    color = _Color;
    gl_Position = vec4(_Position / _ScreenSize.xy * 2.0 - 1.0, 0.0, 1.0);
}

#fragment
in vec2 uv;
in vec4 color;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, uv) * color;
}

#pass UIAlpha8
#blend alpha
#zwrite off
#ztest off
#cull off
#vertex
in vec2 _Position;
in vec2 _UV;
in vec4 _Color;
out vec2 uv;
out vec4 color;

void main() {
    uv = _UV;
    color = _Color;
    gl_Position = vec4(_Position / _ScreenSize.xy * 2.0 - 1.0, 0.0, 1.0);
}

#fragment
in vec2 uv;
in vec4 color;
out vec4 fragColor;

void main() {
    fragColor = vec4(1.0, 1.0, 1.0, texture(_MainTex, uv).r) * color;
}
