#include "engine/nav/NavMeshCache.h"

#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine::nav {
namespace {

constexpr std::array<char, 4> Magic = {'D', 'N', 'A', 'V'};
// Bump when NavMesh::Build makes a different mesh from the same inputs, so that meshes kept by
// an older build are made again.
constexpr uint32_t RecipeVersion = 1;
// Far above the depot's mesh (tens of kilobytes); a larger file is not one of ours.
constexpr uint64_t MaxDataBytes = 64u << 20;

// Laid out as it is written. Shipped files are read on other machines: every platform we build
// for lays it out alike, and a file from one that does not fails its stamp and is built anew.
struct Header {
    std::array<char, 4> magic = Magic;
    uint32_t recipe = RecipeVersion;
    uint64_t stamp = 0;
    uint64_t checksum = 0;
    uint64_t size = 0;
};

// 64-bit FNV-1a, continued from a previous value.
class Hash {
public:
    void Add(const void* bytes, size_t count) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < count; ++i) {
            _value = (_value ^ p[i]) * 0x100000001b3ull;
        }
    }
    template <class T>
    void AddValue(const T& value) {
        Add(&value, sizeof(value));
    }
    uint64_t Value() const { return _value; }

private:
    uint64_t _value = 0xcbf29ce484222325ull;
};

uint64_t Checksum(std::span<const unsigned char> data) {
    Hash hash;
    hash.Add(data.data(), data.size());
    return hash.Value();
}

// Names are scene names; anything that is not plainly safe in a file name becomes '_'.
std::string FileName(const std::string& name) {
    std::string safe = name.empty() ? "scene" : name;
    for (char& c : safe) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) {
            c = '_';
        }
    }
    return safe + ".navmesh";
}

}  // namespace

NavMeshCache::NavMeshCache(std::filesystem::path folder, std::filesystem::path shipped)
    : _folder(std::move(folder)), _shipped(std::move(shipped)) {}

std::filesystem::path NavMeshCache::FileOf(const std::string& name) const {
    return _folder / FileName(name);
}

uint64_t NavMeshCache::Stamp(std::span<const NavMesh::Rectangle> surfaces,
                             std::span<const NavMesh::Box> obstacles,
                             const NavMeshBuildSettings& settings) {
    Hash hash;
    hash.AddValue(RecipeVersion);
    // The crowd's capacity is not part of the mesh.
    hash.AddValue(settings.agentRadius);
    hash.AddValue(settings.agentHeight);
    hash.AddValue(settings.agentMaxClimb);
    hash.AddValue(settings.agentMaxSlope);
    hash.AddValue(settings.cellSize);
    hash.AddValue(settings.cellHeight);
    hash.AddValue(surfaces.size());
    for (const NavMesh::Rectangle& rect : surfaces) {
        hash.AddValue(rect.localToWorld);
        hash.AddValue(rect.center);
        hash.AddValue(rect.size);
    }
    hash.AddValue(obstacles.size());
    for (const NavMesh::Box& box : obstacles) {
        hash.AddValue(box.localToWorld);
        hash.AddValue(box.center);
        hash.AddValue(box.size);
    }
    return hash.Value();
}

std::unique_ptr<NavMesh> NavMeshCache::Build(const std::string& name,
                                             std::span<const NavMesh::Rectangle> surfaces,
                                             std::span<const NavMesh::Box> obstacles,
                                             const NavMeshBuildSettings& settings) const {
    const std::filesystem::path file = FileOf(name);
    const uint64_t stamp = Stamp(surfaces, obstacles, settings);
    if (std::unique_ptr<NavMesh> kept = Load(file, stamp, settings)) {
        core::Log::Info("NavMeshCache: loaded " + file.string());
        return kept;
    }
    if (!_shipped.empty()) {
        const std::filesystem::path shippedFile = _shipped / FileName(name);
        if (std::unique_ptr<NavMesh> shipped = Load(shippedFile, stamp, settings)) {
            core::Log::Info("NavMeshCache: loaded " + shippedFile.string());
            return shipped;
        }
    }
    std::unique_ptr<NavMesh> built = NavMesh::Build(surfaces, obstacles, settings);
    if (built) {
        Store(file, stamp, *built);
    }
    return built;
}

std::unique_ptr<NavMesh> NavMeshCache::Load(const std::filesystem::path& file, uint64_t stamp,
                                            const NavMeshBuildSettings& settings) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;  // not built yet
    }
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof(header));
    if (!in || header.magic != Magic || header.recipe != RecipeVersion || header.stamp != stamp) {
        core::Log::Info("NavMeshCache: " + file.string() + " was made from other inputs");
        return nullptr;
    }
    std::vector<unsigned char> data(header.size <= MaxDataBytes ? header.size : 0);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    const bool whole = in && in.peek() == std::char_traits<char>::eof();
    if (data.empty() || !whole || Checksum(data) != header.checksum) {
        core::Log::Warning("NavMeshCache: " + file.string() + " is damaged");
        return nullptr;
    }
    std::unique_ptr<NavMesh> mesh = NavMesh::Load(data, settings);
    if (!mesh) {
        core::Log::Warning("NavMeshCache: " + file.string() + " is not a mesh");
    }
    return mesh;
}

void NavMeshCache::Store(const std::filesystem::path& file, uint64_t stamp,
                         const NavMesh& mesh) const {
    const std::span<const unsigned char> data = mesh.TileData();
    Header header;
    header.stamp = stamp;
    header.checksum = Checksum(data);
    header.size = data.size();
    // Written beside and renamed over the old file, so a reader never sees half of one.
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path partial =
        file.string() + ".partial-" + std::to_string(static_cast<long>(::getpid()));
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            core::Log::Warning("NavMeshCache: cannot write " + partial.string() +
                               "; the mesh will be built again next time");
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        core::Log::Warning("NavMeshCache: cannot write " + file.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
    }
}

}  // namespace engine::nav
