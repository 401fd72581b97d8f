/*
 * Checks the path of a shader from text to GPU program. Shader::Parse turns directives into passes
 * with render state and source, or gives an error that starts with the shader's name and mostly a
 * line. ShaderLibrary finds shaders by name under the asset folder and remembers failures. The
 * last test parses each authored file and builds its passes on an offscreen device, once per
 * profile. It needs an OpenGL context and is skipped without one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "RenderTestScene.h"
#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"

namespace engine::render {
namespace {

// One text covers both kinds of pass: Forward changes the state it names, and Outline shows that
// the next pass starts again from the defaults. The #common code has to reach the stages of both.
TEST(ShaderTest, ParsesPassesStateQueueAndSharedCode) {
    const char* text = R"(// A test shader.
#queue Transparent
#common
uniform vec4 _BaseColor;
#pass Forward
#blend alpha
#zwrite off
#cull off
#vertex
#define LIFT 1.0
void main() { gl_Position = vec4(LIFT); }
#fragment
out vec4 color;
void main() { color = _BaseColor; }
#pass Outline
#ztest off
#vertex
void main() { gl_Position = vec4(0.0); }
#fragment
void main() {}
)";
    std::string error;
    const std::optional<Shader> shader = Shader::Parse("Test/Glass", text, error);
    ASSERT_TRUE(shader) << error;
    EXPECT_EQ(shader->GetName(), "Test/Glass");
    EXPECT_EQ(shader->RenderQueue(), TransparentQueue);
    ASSERT_EQ(shader->Passes().size(), 2u);
    // FindPass gives the position in file order, or -1 for a name that is not there.
    EXPECT_EQ(shader->FindPass("Outline"), 1);
    EXPECT_EQ(shader->FindPass("Shadow"), -1);

    const ShaderPass& forward = shader->Passes()[0];
    EXPECT_TRUE(forward.state.alphaBlend);
    EXPECT_FALSE(forward.state.depthWrite);
    // The pass has no #ztest line, so the depth test keeps its default of on, even with depth
    // writes off.
    EXPECT_TRUE(forward.state.depthTest);
    EXPECT_EQ(forward.state.cull, CullMode::Off);
    EXPECT_NE(forward.vertex.find("uniform vec4 _BaseColor;"), std::string::npos);
    EXPECT_NE(forward.vertex.find("#define LIFT 1.0"), std::string::npos);
    // Code after #fragment must not leak into the vertex stage, where this output has no place.
    EXPECT_EQ(forward.vertex.find("out vec4 color"), std::string::npos);
    EXPECT_NE(forward.fragment.find("out vec4 color"), std::string::npos);

    const ShaderPass& outline = shader->Passes()[1];
    EXPECT_FALSE(outline.state.depthTest);
    // Depth writing and culling are back at their defaults here, though Forward turned both off.
    EXPECT_TRUE(outline.state.depthWrite);
    EXPECT_EQ(outline.state.cull, CullMode::Back);
    EXPECT_NE(outline.fragment.find("uniform vec4 _BaseColor;"), std::string::npos);
}

TEST(ShaderTest, MalformedFilesSayWhatAndWhere) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"// nothing\n", "no #pass"},
        {"#pass A\n#vertex\nvoid main() {}\n", ":3: pass 'A' lacks"},
        {"#pass A\n#fragment\nvoid main() {}\n#pass B\n", ":4: pass 'A' lacks"},
        {"#blend alpha\n", ":1: #blend outside a #pass"},
        {"#pass A\n#cull sideways\n", ":2: #cull takes"},
        {"#pass A\n#zwrite maybe\n", ":2: #zwrite takes on or off"},
        {"#queue Later\n", ":1: unknown render queue"},
        {"float x;\n#pass A\n", ":1: code outside"},
        {"#pass A\n#common\n", ":2: #common after the first #pass"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Shader::Parse("Bad", c.text, error)) << c.text;
        // Only a part of the message is compared, so its wording can grow around these pieces.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
        // Searching backwards from position 0 can only match at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(error.rfind("Bad:", 0), 0u) << error;
    }
    // The queue may also be a plain number. The blend mode max sets alphaBlend as well as its own
    // flag, so alphaBlend means that blending is on at all, whichever mode is chosen.
    std::string error;
    const auto numbered =
        Shader::Parse("Q", "#queue 2450\n#pass A\n#blend max\n#vertex\nx\n#fragment\ny\n", error);
    ASSERT_TRUE(numbered) << error;
    EXPECT_EQ(numbered->RenderQueue(), 2450);
    EXPECT_TRUE(numbered->Passes()[0].state.alphaBlend);
    EXPECT_TRUE(numbered->Passes()[0].state.maximum);
    // The loop variable is a std::string so that the literals below can be joined to it with +.
    for (const std::string mode : {"multiply", "screen"}) {
        const auto blended = Shader::Parse(
            "B", "#pass A\n#blend " + mode + "\n#vertex\nx\n#fragment\ny\n", error);
        ASSERT_TRUE(blended) << error;
        const RenderState& state = blended->Passes()[0].state;
        EXPECT_TRUE(state.alphaBlend && !state.maximum && !state.additive);
        EXPECT_EQ(state.multiply, mode == "multiply");
        EXPECT_EQ(state.screen, mode == "screen");
    }
}

TEST(ShaderLibraryTest, FindsAuthoredShadersByNameAndMissingOnesOnce) {
    core::LogCapture log;
    ShaderLibrary library(ShaderRoot());
    const auto lit = library.Find("Depot/Lit");
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->GetName(), "Depot/Lit");
    // A second lookup returns the same shared object and does not load another copy.
    EXPECT_EQ(library.Find("Depot/Lit"), lit);
    EXPECT_NE(library.Find("Depot/Unlit"), nullptr);

    EXPECT_EQ(library.Find("Depot/Missing"), nullptr);
    EXPECT_EQ(library.Find("Depot/Missing"), nullptr);
    EXPECT_EQ(library.Find("../secrets"), nullptr);
    // Three failed lookups leave two lines: the repeated Depot/Missing is silent, and the name
    // that climbs out of the folder gets its own.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Depot/Missing"));
}

// Every pass of every authored shader, compiled and linked by Mesa as GLSL 3.30 core (what a
// desktop gets) and as GLSL ES 3.00 (what a phone would get).
TEST(ShaderCompileTest, EveryAuthoredShaderBuildsUnderBothProfiles) {
    for (const GLDevice::Profile profile :
         {GLDevice::Profile::CoreOrEmbedded, GLDevice::Profile::Embedded}) {
        std::string error;
        // The device lives for one round of the loop, so the context of one profile is gone before
        // the other is created.
        std::unique_ptr<GLDevice> device = GLDevice::CreateOffscreen({16, 16}, error, profile);
        if (!device) {
            // The skip returns from the whole test, so a missing context for the first profile
            // leaves the second untried as well.
            GTEST_SKIP() << "no OpenGL context for offscreen rendering: " << error;
        }
        SCOPED_TRACE(device->Description());
        EXPECT_EQ(device->IsEmbedded(), profile == GLDevice::Profile::Embedded);
        std::map<std::string, size_t> passes;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ShaderRoot())) {
            if (entry.path().extension() != ".shader") {
                continue;
            }
            // Only the last extension is removed: Hidden/Blur.URP.shader becomes Hidden/Blur.URP,
            // the name used in the table below.
            const std::string name =
                std::filesystem::relative(entry.path(), ShaderRoot()).replace_extension().string();
            const std::optional<std::string> text = core::ReadFile(entry.path().string(), ShaderLibrary::MaxFileBytes);
            ASSERT_TRUE(text) << name;
            const std::optional<Shader> shader = Shader::Parse(name, *text, error);
            ASSERT_TRUE(shader) << error;
            for (const ShaderPass& pass : shader->Passes()) {
                const ProgramHandle program = device->CreateProgram(pass, error);
                // Not fatal, so one run reports each pass that fails to build.
                EXPECT_TRUE(program.IsValid()) << name << " pass " << pass.name << ": " << error;
                if (program.IsValid()) {
                    device->DestroyProgram(program);
                }
            }
            passes[name] = shader->Passes().size();
        }
        // The render features find these by name and draw with their passes by number.
        const std::map<std::string, size_t> features = {
            {"Hidden/OutlineColor.URP", 3}, {"Hidden/Outline.URP", 6},
            {"Hidden/FoamOutlineColor.URP", 2}, {"Hidden/FoamOutline.URP", 4},
            {"Hidden/Shadows.URP", 1}, {"Hidden/Lighting.URP", 1},
            {"Hidden/Blur.URP", 3}, {"Hidden/LightAndShadowBlend.URP", 2}};
        for (const auto& [name, count] : features) {
            // A feature shader with no file reads as 0 passes here and fails the comparison, as
            // operator[] adds a missing key with a zero value.
            EXPECT_EQ(passes[name], count) << name;
        }
        EXPECT_TRUE(passes.contains("Depot/Lit"));
    }
}

}  // namespace
}  // namespace engine::render
