/*
 * Builds, loads and queries a navigation mesh of one tile. Build turns the rectangles into
 * triangles, has Recast voxelise them, cuts out the obstacles, shrinks the rest by the agent
 * radius and traces polygons, which Detour packs into one block of tile data. Load starts from a
 * copy of such a block, and both end in FromTileData, which gives the block to a mesh and attaches
 * a query. The build steps must keep their order, as they work on the results of earlier ones.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshDetour.h"

namespace engine::nav {
namespace {

// Detour's filters match polygons by flag bits, so walkable polygons need at least one bit set.
constexpr unsigned short WalkableFlag = 1;
// How far from the mesh a position may lie for a reachability test (as for placing agents).
constexpr float ReachExtent = 2.0f;
// Polygons a reachability test may cross; the depot's mesh needs a few dozen.
constexpr int MaxPathPolygons = 512;

// Recast's messages go to our log; no timers.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(false) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category != RC_LOG_PROGRESS) {
            core::Log::Warning("NavMesh build: " +
                               std::string(message, static_cast<size_t>(length)));
        }
    }
};

// Recast's objects must go back through its own free functions, not delete; with these deleters
// each early return in Build releases what it holds.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
// Tile data comes from Detour's allocator in both Build and Load, so dtFree must release it.
struct DataDeleter {
    void operator()(unsigned char* p) const { dtFree(p); }
};

// Two triangles per rectangle, wound so that a level rectangle faces +Y.
void AddRectangle(const NavMesh::Rectangle& rect, std::vector<float>& verts,
                  std::vector<int>& tris) {
    // size.y is the extent along local Z. A size of (4, 2) gives corners from (-2, 0, -1) to (2,
    // 0, 1) around the centre.
    const float hx = rect.size.x * 0.5f;
    const float hz = rect.size.y * 0.5f;
    const math::Vector3 corners[4] = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
    // Index of this rectangle's first vertex, at three floats each: after one rectangle verts
    // holds 12 floats, so base is 4 and the triangles are 4 5 6 and 4 6 7.
    const int base = static_cast<int>(verts.size() / 3);
    for (const math::Vector3& corner : corners) {
        const math::Vector3 world = rect.localToWorld * math::Vector4(rect.center + corner, 1.0f);
        verts.insert(verts.end(), {world.x, world.y, world.z});
    }
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The mesh and its query over one tile of Detour data, which the mesh owns from here on; null
// when Detour refuses the data (another format version, or not a mesh at all).
std::unique_ptr<NavMesh> FromTileData(std::unique_ptr<unsigned char, DataDeleter> data,
                                      int dataSize, const NavMeshBuildSettings& settings) {
    auto detour = std::make_unique<NavMesh::Detour>();
    detour->mesh.reset(dtAllocNavMesh());
    if (!detour->mesh ||
        dtStatusFailed(detour->mesh->init(data.get(), dataSize, DT_TILE_FREE_DATA))) {
        // The mesh has not taken the data here, so the unique_ptr still frees it.
        return nullptr;
    }
    data.release();  // the mesh frees its tile data from here on
    detour->query.reset(dtAllocNavMeshQuery());
    // 2048 caps the nodes of one path search. On failure the tile data is freed with the mesh,
    // which owns it by now.
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh.get(), 2048))) {
        return nullptr;
    }
    return std::make_unique<NavMesh>(std::move(detour), settings);
}

}  // namespace

NavMesh::NavMesh(std::unique_ptr<Detour> detour, const NavMeshBuildSettings& settings)
    : _detour(std::move(detour)), _settings(settings) {}

// Defined here because the header only declares Detour, and unique_ptr needs the full type to
// delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(std::span<const Rectangle> surfaces,
                                        std::span<const Box> obstacles,
                                        const NavMeshBuildSettings& settings) {
    std::vector<float> verts;
    std::vector<int> tris;
    for (const Rectangle& rect : surfaces) {
        AddRectangle(rect, verts, tris);
    }
    // Must come before rcCalcBounds, which reads the first vertex unconditionally.
    if (tris.empty()) {
        core::Log::Warning("NavMesh build: no walkable surfaces");
        return nullptr;
    }
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(tris.size() / 3);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // World units become whole cells, rounded to the cautious side: with cells 0.25 wide and 0.3
    // high, height 2 gives 7 (from 6.67), climb 0.4 gives 1 (from 1.33) and radius 0.6 gives 3
    // (from 2.4).
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Region areas count cells, so their world size follows cellSize: at 0.25, 64 cells cover 4
    // square units and 400 cover 25.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Six is the most vertices a Detour polygon can hold.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(verts.data(), vertCount, config.bmin, config.bmax);
    // Level surfaces at one height give bounds with no height at all; this adds headroom for an
    // agent above the highest one.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    BuildContext context;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return nullptr;
    }
    // Area 0 is unwalkable. Marking changes only triangles within the slope limit, so steeper ones
    // are still rasterised but stay unwalkable.
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts.data(), vertCount,
                            tris.data(), triCount, areas.data());
    if (!rcRasterizeTriangles(&context, verts.data(), vertCount, tris.data(), areas.data(),
                              triCount, *solid, config.walkableClimb)) {
        return nullptr;
    }
    // This filter runs first because it can make spans walkable again, which would undo the two
    // below. Those remove spans beside a drop larger than the climb and spans with too little room
    // overhead.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                               config.walkableClimb, *solid, *compact)) {
        return nullptr;
    }
    solid.reset();
    // Obstacles clear the floor under them and under anything an agent could not pass below;
    // erosion then keeps agents a radius away from their edges.
    for (const Box& box : obstacles) {
        const math::Vector3 half = box.size * 0.5f;
        float footprint[12];
        float low = INFINITY;
        float high = -INFINITY;
        // The bits of i pick the sign on each axis: i = 5 is +x, -y, +z. All eight corners are
        // needed because any of them can be the lowest or highest of a tilted box.
        for (int i = 0; i < 8; ++i) {
            const math::Vector3 local =
                box.center + math::Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                           (i & 4) ? half.z : -half.z);
            const math::Vector3 world = box.localToWorld * math::Vector4(local, 1.0f);
            low = std::min(low, world.y);
            high = std::max(high, world.y);
        }
        // The base corners go round in order, since the area test needs a convex outline; the bit
        // order above would cross itself. Only x and z of the outline count, as the height range
        // is passed separately.
        const math::Vector2 ring[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            const math::Vector3 local =
                box.center + math::Vector3(ring[i].x * half.x, -half.y, ring[i].y * half.z);
            const math::Vector3 world = box.localToWorld * math::Vector4(local, 1.0f);
            footprint[i * 3 + 0] = world.x;
            footprint[i * 3 + 1] = world.y;
            footprint[i * 3 + 2] = world.z;
        }
        // With agent height 2, a box from 1.5 to 3 clears heights -0.5 to 3, so a floor at 0 goes;
        // a box starting at 2.5 clears from 0.5 up and leaves that floor.
        rcMarkConvexPolyArea(&context, footprint, 4, low - settings.agentHeight, high, RC_NULL_AREA,
                             *compact);
    }
    // Regions grow from the distance field, which must measure the floor after erosion.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError,
                                      config.maxEdgeLen, *contours)) {
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) {
        return nullptr;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    // The detail mesh samples surface heights from the compact heightfield, which therefore has to
    // live until here.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return nullptr;
    }
    // Detour would refuse an empty mesh too, but the message below would then blame its size.
    if (polys->npolys == 0) {
        core::Log::Warning("NavMesh build: nothing walkable is left");
        return nullptr;
    }
    // Recast leaves the flags at 0, which a Detour filter rejects, so without this step queries
    // would find no polygon.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour wants these three in world units, not the cell counts in config. The vertices are
    // still in cells, and bmin, cs and ch place them in the world.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* rawData = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &rawData, &dataSize)) {
        core::Log::Warning("NavMesh build: the mesh is too large for one tile");
        return nullptr;
    }
    return FromTileData(std::unique_ptr<unsigned char, DataDeleter>(rawData), dataSize, settings);
}

std::unique_ptr<NavMesh> NavMesh::Load(std::span<const unsigned char> tileData,
                                       const NavMeshBuildSettings& settings) {
    // Detour takes sizes as int, so a larger span would not survive the casts below.
    if (tileData.empty() || tileData.size() > static_cast<size_t>(INT_MAX)) {
        return nullptr;
    }
    std::unique_ptr<unsigned char, DataDeleter> data(
        static_cast<unsigned char*>(dtAlloc(static_cast<int>(tileData.size()), DT_ALLOC_PERM)));
    if (!data) {
        return nullptr;
    }
    // The mesh writes its links into the data and frees it later, so it needs its own copy rather
    // than the caller's bytes.
    std::copy(tileData.begin(), tileData.end(), data.get());
    return FromTileData(std::move(data), static_cast<int>(tileData.size()), settings);
}

std::span<const unsigned char> NavMesh::TileData() const {
    // The cast picks the public const getTile; the non-const overload is private. The span is
    // valid only while this mesh lives.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*_detour->mesh).getTile(0);
    return {tile->data, static_cast<size_t>(tile->dataSize)};
}

int NavMesh::PolygonCount() const {
    const dtNavMesh& mesh = *_detour->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // A tile slot without a header is empty.
        if (tile != nullptr && tile->header != nullptr) {
            count += tile->header->polyCount;
        }
    }
    return count;
}

bool NavMesh::SamplePosition(const math::Vector3& position, const math::Vector3& halfExtents,
                             math::Vector3& onMesh) const {
    dtPolyRef ref = 0;
    float nearest[3];
    const float centre[3] = {position.x, position.y, position.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // The search can succeed without finding a polygon, which leaves ref at 0. onMesh is written
    // only on success.
    if (dtStatusFailed(
            _detour->query->findNearestPoly(centre, extents, &_detour->filter, &ref, nearest)) ||
        ref == 0) {
        return false;
    }
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
}

bool NavMesh::IsReachable(const math::Vector3& from, const math::Vector3& to) const {
    // The mesh can lie up to a cell height above the authored surface, so both ends are raised by
    // that much before the search.
    const float lift = _settings.cellHeight;
    const float extents[3] = {ReachExtent, ReachExtent, ReachExtent};
    const float start[3] = {from.x, from.y + lift, from.z};
    const float end[3] = {to.x, to.y + lift, to.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startPoint[3];
    float endPoint[3];
    const dtNavMeshQuery& query = *_detour->query;
    if (dtStatusFailed(
            query.findNearestPoly(start, extents, &_detour->filter, &startRef, startPoint)) ||
        dtStatusFailed(query.findNearestPoly(end, extents, &_detour->filter, &endRef, endPoint)) ||
        startRef == 0 || endRef == 0) {
        return false;
    }
    // Polygons are convex, so a straight walk joins two points on the same one.
    if (startRef == endRef) {
        return true;
    }
    dtPolyRef path[MaxPathPolygons];
    int count = 0;
    const dtStatus status = query.findPath(startRef, endRef, startPoint, endPoint, &_detour->filter,
                                           path, &count, MaxPathPolygons);
    // findPath also succeeds with a partial path that ends at the polygon nearest the goal, so
    // only a path whose last polygon is endRef proves a connection. A route of more than
    // MaxPathPolygons is cut short and counts as unreachable.
    return dtStatusSucceed(status) && count > 0 && path[count - 1] == endRef;
}

}  // namespace engine::nav
