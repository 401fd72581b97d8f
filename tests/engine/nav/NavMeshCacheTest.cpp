/*
 * Checks that a navigation mesh kept on disk stands in for a fresh build exactly, and only when it
 * fits. The tests build through the cache under one name, then build again with the same inputs,
 * changed inputs or a damaged file, and read the captured log to tell a load from a build. Results
 * are compared with a mesh built directly from the inputs, by tile bytes and in places by the
 * answers to queries. Because the cache works through files, each test has a temporary folder of
 * its own, and the order of the builds decides what the next one finds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/support/TempFolder.h"

namespace engine::nav {
namespace {

using core::LogCapture;
using core::LogLevel;
using math::Vector3;

// A 20 x 20 m floor with a wall across it and a box beside the wall.
struct Inputs {
    std::vector<NavMesh::Rectangle> surfaces{{math::Matrix4(1.0f), Vector3(0.0f), {20.0f, 20.0f}}};
    // The wall spans x -6 to 6 and the box x 4 to 6, z 4 to 6. Tests that move or drop an obstacle
    // work on the box, the last entry, so the order here matters to them.
    std::vector<NavMesh::Box> obstacles{
        {glm::translate(math::Matrix4(1.0f), Vector3(0, 1, 0)), Vector3(0.0f), {12, 2, 1}},
        {glm::translate(math::Matrix4(1.0f), Vector3(5, 1, 5)), Vector3(0.0f), {2, 2, 2}}};
    NavMeshBuildSettings settings;

    // Builds without the cache, which gives the reference that cached results are compared with.
    std::unique_ptr<NavMesh> Fresh() const { return NavMesh::Build(surfaces, obstacles, settings); }
};

// Copies the tile data, so the result can be compared by value and stays usable after the mesh is
// gone, as when the mesh is a temporary.
std::vector<unsigned char> Bytes(const NavMesh& mesh) {
    return {mesh.TileData().begin(), mesh.TileData().end()};
}

// What the mesh answers over a grid of points: their nearest points and which pairs connect.
std::vector<float> Answers(const NavMesh& mesh) {
    std::vector<float> answers;
    std::vector<Vector3> points;
    // Nine steps along each axis, -11 to 11, give 81 points. The outermost lie 1 m beyond the
    // floor's edge, so the grid also asks about places off the floor.
    for (float x = -11.0f; x <= 11.0f; x += 2.75f) {
        for (float z = -11.0f; z <= 11.0f; z += 2.75f) {
            points.push_back({x, 0.0f, z});
        }
    }
    for (const Vector3& point : points) {
        // A fixed start value keeps the comparison defined for a point where sampling finds
        // nothing and leaves the output alone.
        Vector3 onMesh(-1000.0f);
        answers.push_back(mesh.SamplePosition(point, Vector3(1.0f), onMesh) ? 1.0f : 0.0f);
        answers.insert(answers.end(), {onMesh.x, onMesh.y, onMesh.z});
        // Reachability is asked towards the first grid point, the corner at (-11, -11). With the
        // hit flag and three coordinates that makes five numbers a point.
        answers.push_back(mesh.IsReachable(point, points.front()) ? 1.0f : 0.0f);
    }
    return answers;
}

TEST(NavMeshCacheTest, AKeptMeshIsTheMeshABuildMakes) {
    const depot::testing::TempFolder folder("navmesh-cache");
    const NavMeshCache cache(folder / "cache");
    const Inputs inputs;
    const std::unique_ptr<NavMesh> fresh = inputs.Fresh();
    ASSERT_NE(fresh, nullptr);

    LogCapture log;
    // Nothing is filed yet, so this call has to build, and it leaves a file behind for the next
    // one.
    const std::unique_ptr<NavMesh> first =
        cache.Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(log.Contains("NavMeshCache: loaded"));
    EXPECT_TRUE(std::filesystem::exists(cache.FileOf("Game")));

    // Same name and same inputs: the log line shows that this mesh came from the file and was not
    // simply built the same way again.
    const std::unique_ptr<NavMesh> kept =
        cache.Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(log.Contains("NavMeshCache: loaded"));
    EXPECT_EQ(Bytes(*kept), Bytes(*fresh));
    EXPECT_EQ(kept->PolygonCount(), fresh->PolygonCount());
    EXPECT_EQ(Answers(*kept), Answers(*fresh));
}

TEST(NavMeshCacheTest, ChangedInputsAreBuiltAnew) {
    struct Case {
        const char* change;
        std::function<void(Inputs&)> apply;
    };
    // Each entry changes one input on its own, so a failure names the input that the stamp or the
    // rebuild overlooked.
    const std::vector<Case> cases = {
        {"an obstacle moved",
         [](Inputs& in) { in.obstacles[1].localToWorld[3].x = -5.0f; }},
        {"an obstacle removed", [](Inputs& in) { in.obstacles.pop_back(); }},
        {"a surface resized", [](Inputs& in) { in.surfaces[0].size.x = 14.0f; }},
        {"a surface added",
         [](Inputs& in) {
             in.surfaces.push_back(
                 {glm::translate(math::Matrix4(1.0f), Vector3(20, 0, 0)), Vector3(0.0f), {4, 4}});
         }},
        {"the agent radius", [](Inputs& in) { in.settings.agentRadius = 1.0f; }},
        {"the cell size", [](Inputs& in) { in.settings.cellSize = 0.25f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new folder for each case, so a file left by the previous case cannot decide the
        // outcome.
        const depot::testing::TempFolder folder("navmesh-cache");
        const NavMeshCache cache(folder.Path());
        const Inputs before;
        ASSERT_NE(cache.Build("Game", before.surfaces, before.obstacles, before.settings), nullptr);
        Inputs after;
        c.apply(after);
        // The stamp has to differ for each change; with equal stamps the old and new inputs could
        // not be told apart by it.
        EXPECT_NE(NavMeshCache::Stamp(after.surfaces, after.obstacles, after.settings),
                  NavMeshCache::Stamp(before.surfaces, before.obstacles, before.settings));

        LogCapture log;
        const std::unique_ptr<NavMesh> rebuilt =
            cache.Build("Game", after.surfaces, after.obstacles, after.settings);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_TRUE(log.Contains("was made from other inputs"));
        // Compared with a direct build from the changed inputs, which rules out the old mesh being
        // returned under the new ones.
        EXPECT_EQ(Bytes(*rebuilt), Bytes(*after.Fresh()));
        // The new mesh is kept in its place.
        log.Clear();
        // The returned mesh is dropped on purpose: only the log line matters here.
        cache.Build("Game", after.surfaces, after.obstacles, after.settings);
        EXPECT_TRUE(log.Contains("NavMeshCache: loaded"));
    }
}

// A mesh shipped with the assets serves a first start without a build or a file of its own;
// one made from other inputs is passed over, and what is built instead is kept in the folder.
TEST(NavMeshCacheTest, AShippedMeshServesOnlyTheInputsItWasMadeFrom) {
    const depot::testing::TempFolder folder("navmesh-cache");
    const Inputs inputs;
    const std::unique_ptr<NavMesh> fresh = inputs.Fresh();
    ASSERT_NE(fresh, nullptr);
    // Makes the shipped file by running an ordinary cache whose own folder is the shipped one.
    ASSERT_NE(NavMeshCache(folder / "shipped")
                  .Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings),
              nullptr);
    // The first folder is the cache's own, where it writes; the second holds the shipped meshes.
    // The own folder has no file for this name yet.
    const NavMeshCache cache(folder / "data", folder / "shipped");

    LogCapture log;
    const std::unique_ptr<NavMesh> shipped =
        cache.Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings);
    ASSERT_NE(shipped, nullptr);
    EXPECT_TRUE(log.Contains("NavMeshCache: loaded " + (folder / "shipped").string()));
    EXPECT_EQ(Bytes(*shipped), Bytes(*fresh));
    EXPECT_EQ(Answers(*shipped), Answers(*fresh));
    // Loading the shipped mesh does not copy it into the cache's own folder.
    EXPECT_FALSE(std::filesystem::exists(cache.FileOf("Game")));

    // The shipped file is still there but was made with the box at x = 5, so it must not be used
    // for the box at x = -5.
    Inputs moved;
    moved.obstacles[1].localToWorld[3].x = -5.0f;
    log.Clear();
    const std::unique_ptr<NavMesh> rebuilt =
        cache.Build("Game", moved.surfaces, moved.obstacles, moved.settings);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(log.Contains("NavMeshCache: loaded"));
    EXPECT_EQ(Bytes(*rebuilt), Bytes(*moved.Fresh()));
    EXPECT_TRUE(std::filesystem::exists(cache.FileOf("Game")));
    log.Clear();
    cache.Build("Game", moved.surfaces, moved.obstacles, moved.settings);
    // The logged path tells the two folders apart: the file now loaded is the cache's own,
    // although the shipped one still exists.
    EXPECT_TRUE(log.Contains("NavMeshCache: loaded " + cache.FileOf("Game").string()));
}

TEST(NavMeshCacheTest, ADamagedFileIsBuiltAnew) {
    struct Case {
        const char* damage;
        std::function<void(std::string&)> apply;
    };
    // The edits work on the raw bytes of a valid file. The exclusive or with a nonzero value is
    // certain to change the byte it hits, whatever that byte was.
    const std::vector<Case> cases = {
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"cut in the header", [](std::string& bytes) { bytes.resize(10); }},
        {"cut in the data", [](std::string& bytes) { bytes.resize(bytes.size() - 7); }},
        {"a byte changed in the data", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x5a; }},
        {"bytes added", [](std::string& bytes) { bytes += "trailing"; }},
        {"a size far too large", [](std::string& bytes) { bytes[31] = '\x7f'; }},
        {"another file's magic", [](std::string& bytes) { bytes[0] = 'X'; }},
    };
    const Inputs inputs;
    // Computed once, since the inputs stay the same and only the file is damaged.
    const std::vector<unsigned char> expected = Bytes(*inputs.Fresh());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        const depot::testing::TempFolder folder("navmesh-cache");
        const NavMeshCache cache(folder.Path());
        ASSERT_NE(cache.Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings), nullptr);
        std::string bytes;
        {
            // The inner block closes the reader before the same file is opened for writing. Binary
            // mode keeps the bytes exactly as they are on disk.
            std::ifstream in(cache.FileOf("Game"), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The edits rely on this length: one writes index 31, one takes 7 off the size, and
        // cutting to 10 bytes would lengthen a shorter file.
        ASSERT_GT(bytes.size(), 32u);
        c.apply(bytes);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the cache reads the file.
        std::ofstream(cache.FileOf("Game"), std::ios::binary | std::ios::trunc) << bytes;

        // Capturing starts only now, so lines from the build that made the file are not counted.
        LogCapture log;
        const std::unique_ptr<NavMesh> mesh =
            cache.Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings);
        ASSERT_NE(mesh, nullptr);
        EXPECT_FALSE(log.Contains("NavMeshCache: loaded"));
        EXPECT_EQ(Bytes(*mesh), expected);
        log.Clear();
        // Loading now succeeds, which shows that the rebuild also replaced the damaged file.
        cache.Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings);
        EXPECT_TRUE(log.Contains("NavMeshCache: loaded"));
    }
}

TEST(NavMeshCacheTest, AFolderThatCannotBeWrittenStillGivesTheMesh) {
    const depot::testing::TempFolder folder("navmesh-cache");
    // A plain file takes the folder's path, so the cache can neither create the folder nor put a
    // file in it.
    std::ofstream(folder / "taken") << "a file where the folder would be";
    const NavMeshCache cache(folder / "taken");
    const Inputs inputs;
    LogCapture log;
    const std::unique_ptr<NavMesh> mesh =
        cache.Build("Game", inputs.surfaces, inputs.obstacles, inputs.settings);
    // Failing to store the mesh costs only a log line; the caller still gets the mesh.
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(Bytes(*mesh), Bytes(*inputs.Fresh()));
    EXPECT_TRUE(log.Contains("NavMeshCache: cannot write"));
}

// Agents on a mesh the cache kept walk exactly as on one built in the same run.
TEST(NavMeshCacheTest, AgentsWalkTheSameOnAKeptMesh) {
    const depot::testing::TempFolder folder("navmesh-cache");
    // Each call makes a new runtime and scene, so nothing but the folder carries over from one
    // walk to the next.
    auto walk = [&folder](bool cached) {
        core::Runtime runtime;
        auto& nav = runtime.AddSystem(std::make_unique<NavigationSystem>(runtime.GetTime()));
        if (cached) {
            // Set before Build, which is where the cache is used.
            nav.SetCache(std::make_unique<NavMeshCache>(folder.Path()));
        }
        runtime.GetTime().SetFixedDeltaTime(1.0f / 30.0f);
        runtime.CreateGameObject("Floor").AddComponent<NavMeshSurface>().SetSize({20.0f, 20.0f});
        core::GameObject& wall = runtime.CreateGameObject("Wall");
        wall.GetTransform().SetPosition({0, 1, 0});
        wall.AddComponent<NavMeshObstacle>().SetSize({12, 2, 1});
        core::GameObject& walker = runtime.CreateGameObject("Walker");
        walker.GetTransform().SetPosition({1, 0, -5});
        NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
        EXPECT_TRUE(nav.Build("Walk"));
        agent.SetDestination({1, 0, 5});
        std::vector<Vector3> positions;
        // 240 frames at 30 a second are 8 seconds of walking, recorded frame by frame.
        for (int frame = 0; frame < 240; ++frame) {
            runtime.Frame();
            positions.push_back(agent.GetTransform().GetPosition());
        }
        return positions;
    };
    const std::vector<Vector3> built = walk(false);
    walk(true);  // files the mesh
    LogCapture log;
    const std::vector<Vector3> kept = walk(true);
    EXPECT_TRUE(log.Contains("NavMeshCache: loaded"));
    // Exact equality is possible because both runs use the same fixed step and the same scene. Two
    // agents that stood still would also match, hence the distance check that follows.
    EXPECT_EQ(kept, built);
    EXPECT_GT(glm::length(built.back() - Vector3(1, 0, -5)), 5.0f);  // it did walk
}

}  // namespace
}  // namespace engine::nav
