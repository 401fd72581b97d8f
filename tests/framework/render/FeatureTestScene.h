/*
 * Draws scenes on a backend that records commands instead of executing them, and turns the
 * recording into short texts and values that a test can compare. A test adds a feature and some
 * boxes, has a frame drawn, and then reads the result. The query methods all go through the
 * backend's commands of the frame, so they mean something only after drawing. Trace gives the
 * order of work as text, while the other queries fetch the numbers that its lines leave out. A
 * lookup by index or name that finds nothing reports a test failure and returns an empty or zero
 * value, so the test goes on.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"
#include "framework/render/FoamOutlineResources.h"
#include "framework/render/OutlineResources.h"
#include "framework/render/TimeOfDayResources.h"

namespace framework::render {

using namespace engine::render;

// A runtime drawing on a recording no-op backend, with a camera at the origin looking along +Z
// and the authored shaders, for the render features' recorded commands.
struct FeatureFixture : ::testing::Test {
    // Declared before the runtime, whose render system uses it.
    NullRenderBackend backend{TargetSize{320, 200}, true};
    // The members below are initialised in the order written, and each initialiser uses earlier
    // ones: the systems and camera need the runtime, and the material needs the shaders.
    // Reordering them would use a member before it exists.
    engine::core::Runtime runtime;
    // The runtime takes ownership and the member only refers to the system, so it is valid as long
    // as the runtime is. The same holds for the shader library and the camera.
    RenderSystem& system =
        runtime.AddSystem(std::make_unique<RenderSystem>(backend, runtime.GetTime()));
    ShaderLibrary& shaders = runtime.AddSystem(
        std::make_unique<ShaderLibrary>(std::string(DEPOT_SOURCE_DIR) + "/assets/shaders"));
    Camera& camera = runtime.CreateGameObject("Camera").AddComponent<Camera>();
    // Shared by the objects that AddBox makes, so their mesh lines differ only in material and
    // pass.
    std::shared_ptr<Mesh> box = std::make_shared<Mesh>(Primitives::Box());
    // "Lit" is the name that shows up in trace lines, which tells these draws from those with a
    // feature's own materials.
    std::shared_ptr<Material> lit = std::make_shared<Material>(shaders.Find("Depot/Lit"), "Lit");

    template <class Feature>
    Feature& AddFeature() {
        // The renderer takes ownership and returns the feature as its base type. The downcast
        // holds because the object was created as Feature in the same expression. Feature must be
        // constructible from the shader library.
        return static_cast<Feature&>(
            system.GetRenderer().AddFeature(std::make_unique<Feature>(shaders)));
    }

    engine::core::GameObject& AddBox(const std::string& name, const engine::math::Vector3& at,
                                     std::shared_ptr<const Material> material = nullptr) {
        engine::core::GameObject& object = runtime.CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(box);
        // Without a material the box gets the shared lit one, which is copied here and stays
        // usable for the next box. The parameter is moved only after it has been tested.
        renderer.SetSharedMaterial(material ? std::move(material) : lit);
        return object;
    }

    // The commands recorded by the features this frame, from the first temporary target on,
    // one short line each.
    std::vector<std::string> Trace() const {
        std::vector<std::string> lines;
        bool started = false;
        for (const RenderCommand& command : backend.FrameCommands()) {
            // Once set, the flag stays set: commands before the first temporary target are
            // dropped, and from there on nothing is filtered, even if it does not belong to a
            // feature. A frame without a temporary target gives an empty trace.
            started = started || std::holds_alternative<GetTemporaryRTCommand>(command);
            if (started) {
                lines.push_back(Describe(command));
            }
        }
        return lines;
    }
    // The lines of the trace that start with a prefix.
    std::vector<std::string> TraceOf(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : Trace()) {
            // Searching backwards from position 0 can match only at the start of the line, so
            // "blit" finds "blit a>b" but not a line with the word further in.
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // The property block values of the n-th procedural draw of the frame.
    std::map<std::string, PropertyValue> BlockOf(size_t n) const {
        std::map<std::string, PropertyValue> values;
        for (const RenderCommand& command : backend.FrameCommands()) {
            if (const auto* draw = std::get_if<DrawProceduralCommand>(&command)) {
                // Counts down over procedural draws only. With n = 1 the first draw compares 1 and
                // leaves 0, and the second compares 0 and matches. Unlike Trace, counting starts
                // at the beginning of the frame.
                if (n-- == 0) {
                    for (const DrawProperty& property : backend.Properties(draw->properties)) {
                        // The name is copied into a string of its own, so the map does not depend
                        // on the backend's storage. If a name occurs twice, the later value wins.
                        values[std::string(property.name)] = property.value;
                    }
                    return values;
                }
            }
        }
        ADD_FAILURE() << "no such draw";
        return values;
    }
    // The values of the n-th float array set under a name.
    std::vector<float> ArrayOf(const std::string& name, size_t n = 0) const {
        for (const RenderCommand& command : backend.FrameCommands()) {
            if (const auto* array = std::get_if<SetGlobalFloatArrayCommand>(&command)) {
                // The name is tested first, so n goes down only for arrays of that name; arrays
                // set under other names do not use up the count.
                if (array->name == name && n-- == 0) {
                    const auto values = backend.FloatArray(*array);
                    // Copies the values out of the backend, so the result stays usable after the
                    // recording is gone.
                    return {values.begin(), values.end()};
                }
            }
        }
        ADD_FAILURE() << "no array " << name;
        return {};
    }
    // The first vector the frame set as a global of that name.
    engine::math::Vector4 GlobalVector(const std::string& name) const {
        for (const RenderCommand& command : backend.FrameCommands()) {
            if (const auto* global = std::get_if<SetGlobalCommand>(&command)) {
                if (global->name == name) {
                    // Takes the first setting of that name, even if the frame sets it again later.
                    // If that value is not a vector, std::get throws std::bad_variant_access.
                    return std::get<engine::math::Vector4>(global->value);
                }
            }
        }
        ADD_FAILURE() << "no global " << name;
        return {};
    }
    // The scissor rects of the frame's passes (followed by a draw), or of its clears.
    std::vector<PixelRect> Scissors(bool clears = false) const {
        std::vector<PixelRect> rects;
        const auto& commands = backend.FrameCommands();
        // Written as i + 1 < size because size - 1 would wrap around on an empty frame. The last
        // command is never examined as a scissor, since nothing follows it.
        for (size_t i = 0; i + 1 < commands.size(); ++i) {
            const auto* scissor = std::get_if<SetScissorCommand>(&commands[i]);
            // Looks only at the very next command: a clear puts the rect in the list of clears,
            // and anything else puts it in the other list. Commands that switch the scissor off
            // are skipped.
            if (scissor != nullptr && scissor->enabled &&
                std::holds_alternative<ClearCommand>(commands[i + 1]) == clears) {
                rects.push_back(scissor->rect);
            }
        }
        return rects;
    }

    // Gives a target a stable name in place of its numeric id, so that the expected lines stay
    // readable.
    static std::string TargetName(RenderTargetId target) {
        if (target.IsCameraTarget()) {
            return "camera";
        }
        // Only the targets in this list have names. One added to a feature has to be added here
        // too, or its lines show "?" and cannot be told from other unknown targets.
        for (const ShaderTextureId& texture :
             {OutlineResources::MaskTex, OutlineResources::TempTex,
              OutlineResources::MaskDefaultScaleTex, OutlineResources::MainTex,
              FoamOutlineResources::MaskTex, FoamOutlineResources::TempTex,
              FoamOutlineResources::MaskDefaultScaleTex, TimeOfDayResources::ShadowMask,
              TimeOfDayResources::LightMask}) {
            if (texture.id == target.TemporaryId()) {
                return std::string(texture.name);
            }
        }
        return "?";
    }

    static std::string Describe(const RenderCommand& command) {
        // These three tables are indexed by the numeric value of the enums, so their order and
        // length must follow the declarations of the load actions, store actions and texture
        // formats.
        static const char* loads[] = {"load", "clear", "dontcare"};
        static const char* stores[] = {"store", "dontcare"};
        static const char* formats[] = {"RGB565", "RG16", "ARGB32"};
        // The %g format drops trailing zeros and keeps six significant digits: 1.0 becomes "1",
        // 0.5 stays "0.5" and a third becomes "0.333333". Expected lines have to be written in
        // that form.
        auto number = [](float value) {
            char text[32];
            std::snprintf(text, sizeof(text), "%g", value);
            return std::string(text);
        };
        auto value = [&](const PropertyValue& property) -> std::string {
            if (const auto* f = std::get_if<float>(&property)) {
                return number(*f);
            }
            if (const auto* v = std::get_if<engine::math::Vector4>(&property)) {
                return "(" + number(v->x) + "," + number(v->y) + "," + number(v->z) + "," +
                       number(v->w) + ")";
            }
            if (const auto* t = std::get_if<RenderTargetId>(&property)) {
                return TargetName(*t);
            }
            // The pointer itself may be null, which is a value of its own: a property set to no
            // texture.
            if (const auto* texture = std::get_if<std::shared_ptr<const Texture2D>>(&property)) {
                return *texture ? "texture " + (*texture)->GetName() : "no texture";
            }
            // What is left after the four tests above is reported by this word alone, so two
            // different matrices give the same line.
            return "matrix";
        };
        // The type of the command picks one branch at compile time, and the others are discarded,
        // so each branch may use fields that only its own command has. The explicit std::string
        // return type lets branches return plain literals.
        return std::visit(
            [&](const auto& c) -> std::string {
                using T = std::decay_t<decltype(c)>;
                // Format, size and filter follow the name, for example "ARGB32 320x200 bilinear".
                // Any filter other than bilinear is written as "point".
                if constexpr (std::is_same_v<T, GetTemporaryRTCommand>) {
                    return "get " + TargetName(RenderTargetId::Temporary(c.id)) + " " +
                           formats[static_cast<int>(c.descriptor.format)] + " " +
                           std::to_string(c.descriptor.width) + "x" +
                           std::to_string(c.descriptor.height) +
                           (c.filter == FilterMode::Bilinear ? " bilinear" : " point");
                } else if constexpr (std::is_same_v<T, ReleaseTemporaryRTCommand>) {
                    return "release " + TargetName(RenderTargetId::Temporary(c.id));
                } else if constexpr (std::is_same_v<T, SetRenderTargetCommand>) {
                    std::string line = "target " + TargetName(c.target) + " " +
                                       loads[static_cast<int>(c.load)] + "/" +
                                       stores[static_cast<int>(c.store)];
                    // The depth actions are added only when the camera's depth is bound, so a line
                    // without "depth" means a colour target alone.
                    if (c.withCameraDepth) {
                        line += " depth " + std::string(loads[static_cast<int>(c.depthLoad)]) +
                                "/" + stores[static_cast<int>(c.depthStore)];
                    }
                    return line;
                } else if constexpr (std::is_same_v<T, ClearCommand>) {
                    // Names only what is cleared, but writes the background colour in any case, so
                    // a clear of depth alone also ends in a vector.
                    return std::string("clear") + (c.color ? " color" : "") +
                           (c.depth ? " depth" : "") + " " + value(c.backgroundColor);
                } else if constexpr (std::is_same_v<T, SetScissorCommand>) {
                    // The rect is not part of the line; Scissors() returns it.
                    return c.enabled ? "scissor" : "scissor off";
                } else if constexpr (std::is_same_v<T, DrawMeshCommand>) {
                    return "mesh " + c.mesh->GetName() + " sub " + std::to_string(c.subMesh) +
                           " " + c.material->GetName() + " pass " + std::to_string(c.pass);
                } else if constexpr (std::is_same_v<T, DrawProceduralCommand>) {
                    // The number after the x is the vertex count, so a draw of three vertices ends
                    // in "x3". The properties of the draw come from BlockOf.
                    return "procedural " + c.material->GetName() + " pass " +
                           std::to_string(c.pass) + " x" + std::to_string(c.vertexCount);
                } else if constexpr (std::is_same_v<T, BlitCommand>) {
                    // A blit without a material is a plain copy and ends in "copy"; with one, the
                    // line names the material and the pass.
                    return "blit " + TargetName(c.source) + ">" + TargetName(c.destination) +
                           (c.material ? " " + c.material->GetName() + " pass " +
                                             std::to_string(c.pass)
                                       : std::string(" copy"));
                } else if constexpr (std::is_same_v<T, SetGlobalCommand>) {
                    return "global " + std::string(c.name) + "=" + value(c.value);
                } else if constexpr (std::is_same_v<T, SetGlobalFloatArrayCommand>) {
                    // Shows only the length in brackets; ArrayOf gives the values.
                    return "array " + std::string(c.name) + "[" + std::to_string(c.count) + "]";
                } else if constexpr (std::is_same_v<T, BeginSampleCommand>) {
                    return "begin " + std::string(c.name);
                } else if constexpr (std::is_same_v<T, EndSampleCommand>) {
                    return "end " + std::string(c.name);
                } else {
                    // A command type without a branch still gets a line, so it stays visible in
                    // the order of the trace.
                    return "other";
                }
            },
            command);
    }
};

}  // namespace framework::render
