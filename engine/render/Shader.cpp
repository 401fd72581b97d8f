/*
 * Turns the text of a shader file into passes in one walk over its lines. A directive changes the
 * shader, the current pass or the section; other lines are appended to the section's text. The
 * current pass is the last in the list, and it is checked for both stages when the next one starts
 * or the text ends. The first error stops the walk, and the half-built shader is dropped.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <charconv>

namespace engine::render {

namespace {

// Carriage returns count as blanks, so directives also match in files with Windows line ends. The
// result is a view into the same text and copies nothing.
std::string_view Trim(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Splits "#keyword argument" into its two parts.
std::pair<std::string_view, std::string_view> SplitDirective(std::string_view line) {
    // The line must hold more than blanks, as its first character is cut off as the '#'. "#blend
    // alpha " gives "blend" and "alpha"; "# define X" gives an empty keyword, which matches no
    // directive and so is kept as GLSL.
    line = Trim(line).substr(1);
    const size_t space = line.find_first_of(" \t");
    if (space == std::string_view::npos) {
        return {line, {}};
    }
    return {line.substr(0, space), Trim(line.substr(space))};
}

// Empty for any other word, so the caller can tell a bad value from "off".
std::optional<bool> OnOff(std::string_view value) {
    if (value == "on") {
        return true;
    }
    if (value == "off") {
        return false;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Shader> Shader::Parse(std::string name, std::string_view text, std::string& error) {
    enum class Section { None, Common, Vertex, Fragment };
    Shader shader;
    shader._name = std::move(name);
    std::string common;
    Section section = Section::None;
    int lineNumber = 0;
    // Stages start out as the common code; a stage with nothing of its own is missing.
    auto complete = [&](const ShaderPass& pass) {
        // Comparing lengths is enough because both stages begin with the common code, which cannot
        // grow once a pass exists, and each line appended adds at least its newline.
        return pass.vertex.size() > common.size() && pass.fragment.size() > common.size();
    };
    // Reads lineNumber when it is called, so an error found after the loop carries the number of
    // the last line.
    auto fail = [&](const std::string& why) {
        error = shader._name + ":" + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };

    size_t at = 0;
    while (at < text.size()) {
        // The last line may lack a newline: find then gives npos, which min brings down to the
        // text's size. For "ab\ncd" the ends are 2 and 5, and at becomes 3 and then 6, which ends
        // the loop.
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;

        const std::string_view trimmed = Trim(line);
        if (!trimmed.empty() && trimmed.front() == '#') {
            const auto [keyword, argument] = SplitDirective(trimmed);
            // Looked up again on each line, because adding a pass can move the earlier ones in
            // memory. Null means that no #pass has been read yet.
            ShaderPass* pass = shader._passes.empty() ? nullptr : &shader._passes.back();
            const bool isState = keyword == "blend" || keyword == "zwrite" || keyword == "ztest" ||
                                 keyword == "cull";
            if (isState && pass == nullptr) {
                return fail(std::string("#").append(keyword).append(" outside a #pass"));
            }
            // Allowed before or after a #pass, since it belongs to the whole shader. It leaves the
            // section as it was, so code after it goes on where it left off.
            if (keyword == "queue") {
                int queue = 0;
                const auto* last = argument.data() + argument.size();
                if (argument == "Geometry") {
                    shader._renderQueue = GeometryQueue;
                } else if (argument == "Transparent") {
                    // A number has to fill the whole argument: "2450" is taken, while "2450x" is
                    // refused because reading stops at the x. An empty argument also stops at its
                    // end, hence the separate test for it.
                    shader._renderQueue = TransparentQueue;
                } else if (std::from_chars(argument.data(), last, queue).ptr == last &&
                           !argument.empty()) {
                    shader._renderQueue = queue;
                } else {
                    return fail("unknown render queue '" + std::string(argument) + "'");
                }
                continue;
            }
            if (keyword == "common") {
                // Earlier passes already hold their copy of the common code, so lines added now
                // would miss them.
                if (pass != nullptr) {
                    return fail("#common after the first #pass");
                }
                section = Section::Common;
                continue;
            }
            if (keyword == "pass") {
                if (pass != nullptr && !complete(*pass)) {
                    return fail("pass '" + pass->name + "' lacks a #vertex or #fragment stage");
                }
                // Both stages start with a copy of the common code, and the render state starts at
                // its defaults, so nothing carries over from the pass before. The name is copied
                // because argument only points into the text.
                shader._passes.push_back({std::string(argument), common, common, {}});
                // Code directly after #pass belongs to no stage; it is refused until #vertex or
                // #fragment opens one.
                section = Section::None;
                continue;
            }
            if (keyword == "vertex" || keyword == "fragment") {
                if (pass == nullptr) {
                    return fail(std::string("#").append(keyword).append(" outside a #pass"));
                }
                section = keyword == "vertex" ? Section::Vertex : Section::Fragment;
                continue;
            }
            if (keyword == "blend") {
                if (argument != "alpha" && argument != "additive" && argument != "max" &&
                    argument != "multiply" && argument != "screen" && argument != "off") {
                    return fail("#blend takes alpha, additive, max, multiply, screen or off");
                }
                // All five flags are written, so a later #blend in the same pass replaces the
                // earlier one completely. "additive" sets alphaBlend and additive; "off" clears
                // them all.
                pass->state.alphaBlend = argument != "off";
                pass->state.additive = argument == "additive";
                pass->state.maximum = argument == "max";
                pass->state.multiply = argument == "multiply";
                pass->state.screen = argument == "screen";
                continue;
            }
            if (keyword == "zwrite" || keyword == "ztest") {
                const std::optional<bool> value = OnOff(argument);
                if (!value) {
                    return fail(std::string("#").append(keyword).append(" takes on or off"));
                }
                (keyword == "zwrite" ? pass->state.depthWrite : pass->state.depthTest) = *value;
                continue;
            }
            if (keyword == "cull") {
                if (argument == "back") {
                    pass->state.cull = CullMode::Back;
                } else if (argument == "front") {
                    pass->state.cull = CullMode::Front;
                } else if (argument == "off") {
                    pass->state.cull = CullMode::Off;
                } else {
                    return fail("#cull takes back, front or off");
                }
                continue;
            }
            // Anything else is a GLSL preprocessor line.
        }

        std::string* target = nullptr;
        switch (section) {
            case Section::Common:
                target = &common;
                break;
            case Section::Vertex:
                target = &shader._passes.back().vertex;
                break;
            case Section::Fragment:
                target = &shader._passes.back().fragment;
                break;
            case Section::None:
                // Blank lines and // comments may stand between sections. A GLSL line such as
                // #define also ends up here and is refused, as there is no stage to put it in.
                if (!trimmed.empty() && !trimmed.starts_with("//")) {
                    return fail("code outside #common, #vertex or #fragment");
                }
                continue;
        }
        // A #line directive would keep compiler messages on file lines; a plain copy is enough
        // while shaders stay short.
        target->append(line);
        target->push_back('\n');
    }

    if (shader._passes.empty()) {
        return fail("no #pass");
    }
    // The loop checks a pass only when another follows, so the last one is checked here.
    if (!complete(shader._passes.back())) {
        return fail("pass '" + shader._passes.back().name + "' lacks a #vertex or #fragment stage");
    }
    return shader;
}

// Names are not checked for duplicates when parsing; the first pass with the name wins.
int Shader::FindPass(std::string_view name) const {
    for (size_t i = 0; i < _passes.size(); ++i) {
        if (_passes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine::render
