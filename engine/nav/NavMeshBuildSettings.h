#pragma once

namespace engine::nav {

// How the navigation mesh is voxelised and which agent it is made for. Loaded scenes author
// these; the defaults suit a person-sized agent.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;    // highest step an agent walks up
    float agentMaxSlope = 45.0f;   // degrees
    float cellSize = 1.0f / 6.0f;  // horizontal voxel edge: a third of the radius
    float cellHeight = 1.0f / 12.0f;
    int maxAgents = 1024;  // crowd capacity
};

}  // namespace engine::nav
