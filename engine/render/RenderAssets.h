#pragma once

namespace engine::core {
class Resources;
}

namespace engine::render {

class ShaderLibrary;

// Adds the loaders of rendering assets to the resource folder. Unusable files throw
// core::DataError naming the file and the field.
//
// Mesh (.json): {"mesh": {"primitive": "Box"}} for a procedural primitive at its default size
// (Box, RoundedBox, Plane, Sphere, Cylinder, Cone, Capsule, Quad), or
//   {"mesh": {"vertices": [[x, y, z], ...], "normals": [[x, y, z], ...],
//             "triangles": [i, j, k, ...], "subMeshes": [[start, count], ...]}}
// with normals and sub-meshes optional. Resources/Primitives/<Name>.json hold the primitives.
//
// Material (.json): {"material": {"shader": "Depot/Lit", "renderQueue": 3000,
//   "properties": {"_BaseColor": [r, g, b, a], "_Cutoff": 0.5, "_MainTex": "Textures/Icon"}}}
// with renderQueue optional; a number is a float property, an array of 3 or 4 numbers a
// vector (colours: [r, g, b] is opaque), a string the resource path of a texture.
//
// Texture (.png): any PNG stb reads, as RGBA8, filtered bilinearly.
void AddRenderAssetLoaders(core::Resources& resources, ShaderLibrary& shaders);

}  // namespace engine::render
