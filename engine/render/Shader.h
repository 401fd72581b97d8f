#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ResourceIdentity.h"

namespace engine::render {

enum class CullMode { Back, Front, Off };

// Fixed-function state a shader pass draws with.
struct RenderState {
    bool alphaBlend = false;
    // With alphaBlend: adds the colour scaled by its alpha instead of mixing (glows, sparks).
    bool additive = false;
    // With alphaBlend: keeps the larger of the colour and what is there, channel by channel,
    // so masks that overlap do not add up.
    bool maximum = false;
    // With alphaBlend: multiplies what is there by the colour, channel by channel (a tint that
    // only darkens).
    bool multiply = false;
    // With alphaBlend: a screen blend, the colour plus what is there times one minus the colour
    // (a light that only brightens, and white stays white).
    bool screen = false;
    bool depthWrite = true;
    bool depthTest = true;
    CullMode cull = CullMode::Back;
};

// One way of drawing with a shader: GLSL stages without a #version line (the device adds the
// one its context needs) and their render state.
struct ShaderPass {
    std::string name;
    std::string vertex;
    std::string fragment;
    RenderState state;
};

// Render queues: opaque geometry draws below Transparent, front to back; the rest after it,
// back to front.
inline constexpr int GeometryQueue = 2000;
inline constexpr int TransparentQueue = 3000;

// A named shader with its passes, read from a .shader file. The file is GLSL with a few
// directive lines, each starting with '#' and a keyword:
//   #queue Geometry | Transparent | <number>     render queue (default Geometry)
//   #common                                      code shared by every stage of every pass
//   #pass <name>                                 starts a pass
//   #blend alpha | additive | max | off, #zwrite on | off, #ztest on | off,
//   #cull back | front | off
//                                                state of the current pass
//   #vertex, #fragment                           the current pass's stages
// Other lines starting with '#' (#define, #if) are GLSL and kept.
class Shader {
public:
    // Reads the text of a shader file; on a malformed file returns nothing and says why, with
    // the line number, in error.
    static std::optional<Shader> Parse(std::string name, std::string_view text, std::string& error);

    const std::string& GetName() const { return _name; }
    int RenderQueue() const { return _renderQueue; }
    const std::vector<ShaderPass>& Passes() const { return _passes; }
    // The index of the pass with that name, or -1.
    int FindPass(std::string_view name) const;

    const ResourceIdentity& Identity() const { return _identity; }

private:
    std::string _name;
    int _renderQueue = GeometryQueue;
    std::vector<ShaderPass> _passes;
    ResourceIdentity _identity;
};

}  // namespace engine::render
