/*
 * Reads asset files into meshes, materials and textures, and registers the loaders with the
 * resource folder. The two JSON loaders begin with Section, which parses the text and finds the
 * object under the asset's key; without that key they return null, since a .json file may hold the
 * other kind. From there the data is checked field by field before it reaches the engine's
 * classes, and a bad value ends the load with a core::DataError. Loading a material can load
 * textures in turn through the same Resources.
 */
#include "engine/render/RenderAssets.h"

#include <stb_image.h>

#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {

using Json = nlohmann::json;

// Reads the file's JSON and the object under key; null when the file holds another asset.
const Json* Section(const core::Resources::AssetFile& file, Json& document, const char* key) {
    // The result points into document, so the caller has to own the document and keep it alive for
    // as long as it reads the section.
    std::string error;
    if (!core::ParseJson(file.ReadText(), document, error)) {
        throw core::DataError(file.file.string() + ": " + error);
    }
    if (!document.is_object() || !document.contains(key)) {
        return nullptr;
    }
    // The check for the key has to come first, because this operator would otherwise insert a null
    // entry.
    const Json& section = document[key];
    if (!section.is_object()) {
        throw core::DataError(file.file.string() + ": field \"" + key + "\": expected an object");
    }
    return &section;
}

// Being noreturn, it lets callers go on as if the check had passed: LoadMesh dereferences
// primitive and list right after it.
[[noreturn]] void Fail(const core::Resources::AssetFile& file, const std::string& field,
                       const std::string& problem) {
    throw core::DataError(file.file.string() + ": field \"" + field + "\": " + problem);
}

std::vector<math::Vector3> ReadPoints(const core::Resources::AssetFile& file, const Json& mesh,
                                      const char* key) {
    std::vector<math::Vector3> points;
    // A missing list gives an empty result and no error; the caller decides whether the field is
    // required. LoadMesh insists on vertices but accepts absent normals.
    if (!mesh.contains(key)) {
        return points;
    }
    const Json& list = mesh[key];
    if (!list.is_array()) {
        Fail(file, key, "expected an array of [x, y, z]");
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& point = list[i];
        const std::string field = std::string(key) + "[" + std::to_string(i) + "]";
        // The array and size tests must precede the element tests, which index into the point. The
        // field name carries the position, so a bad third vertex is reported as vertices[2].
        if (!point.is_array() || point.size() != 3 || !point[0].is_number() ||
            !point[1].is_number() || !point[2].is_number()) {
            Fail(file, field, "expected [x, y, z]");
        }
        points.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
    }
    return points;
}

std::shared_ptr<const Mesh> LoadMesh(const core::Resources::AssetFile& file) {
    Json document;
    const Json* mesh = Section(file, document, "mesh");
    if (mesh == nullptr) {
        return nullptr;
    }
    // A primitive wins over explicit geometry: vertices, triangles and sub-meshes in the same
    // object are then not read. A name that is not a string leaves the optional empty and ends in
    // the same error as an unknown one.
    if (mesh->contains("primitive")) {
        const Json& name = (*mesh)["primitive"];
        std::optional<Mesh> primitive;
        if (name.is_string()) {
            primitive = Primitives::ByName(name.get<std::string>());
        }
        if (!primitive) {
            Fail(file, "primitive",
                 "expected one of Box, RoundedBox, Plane, Sphere, Cylinder, Cone, Capsule, Quad");
        }
        // Replaces the generic name given by the generator, such as Box, with the resource path,
        // as the other meshes are named.
        primitive->SetName(file.resourcePath);
        return std::make_shared<const Mesh>(std::move(*primitive));
    }
    std::vector<math::Vector3> vertices = ReadPoints(file, *mesh, "vertices");
    std::vector<math::Vector3> normals = ReadPoints(file, *mesh, "normals");
    if (vertices.empty()) {
        Fail(file, "vertices", "a mesh needs a primitive or vertices");
    }
    if (!normals.empty() && normals.size() != vertices.size()) {
        Fail(file, "normals", "expected one normal per vertex");
    }
    std::vector<uint32_t> triangles;
    // The lookup is guarded by contains because indexing a const JSON object with a missing key is
    // undefined.
    const Json* list = mesh->contains("triangles") ? &(*mesh)["triangles"] : nullptr;
    // A missing field, a wrong type and an incomplete triangle share one message: 7 indices fail,
    // 6 pass, and an empty array passes too.
    if (list == nullptr || !list->is_array() || list->size() % 3 != 0) {
        Fail(file, "triangles", "expected an array of vertex indices, three per triangle");
    }
    for (const Json& index : *list) {
        // Negative and fractional numbers are not unsigned in the parser's terms and fail here.
        // The range is compared in 64 bits before narrowing, so 4294967296 is rejected instead of
        // becoming index 0. With 8 vertices the valid indices are 0 to 7.
        if (!index.is_number_unsigned() || index.get<uint64_t>() >= vertices.size()) {
            Fail(file, "triangles",
                 "expected vertex indices below " + std::to_string(vertices.size()));
        }
        triangles.push_back(index.get<uint32_t>());
    }
    std::vector<SubMesh> subMeshes;
    if (mesh->contains("subMeshes")) {
        const Json& subs = (*mesh)["subMeshes"];
        if (!subs.is_array()) {
            Fail(file, "subMeshes", "expected an array of [start, count]");
        }
        for (size_t i = 0; i < subs.size(); ++i) {
            const Json& sub = subs[i];
            const std::string field = "subMeshes[" + std::to_string(i) + "]";
            if (!sub.is_array() || sub.size() != 2 || !sub[0].is_number_unsigned() ||
                !sub[1].is_number_unsigned()) {
                Fail(file, field, "expected [start, count]");
            }
            // Both values count entries of the flat index list, not triangles: [6, 3] is the third
            // triangle alone.
            const uint64_t start = sub[0].get<uint64_t>();
            const uint64_t count = sub[1].get<uint64_t>();
            if (start + count > triangles.size()) {
                Fail(file, field, "runs past the last triangle index");
            }
            subMeshes.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(count)});
        }
    }
    auto result = std::make_shared<Mesh>(file.resourcePath);
    result->SetVertices(std::move(vertices), std::move(normals));
    // The sub-mesh list is empty when the file names none.
    result->SetIndices(std::move(triangles), std::move(subMeshes));
    return result;
}

// Resolves the shader first, since a Material is constructed from it, then applies the optional
// queue and properties on top. Without a renderQueue field the material keeps the queue it was
// constructed with.
std::shared_ptr<const Material> LoadMaterial(const core::Resources::AssetFile& file,
                                             core::Resources& resources, ShaderLibrary& shaders) {
    Json document;
    const Json* section = Section(file, document, "material");
    if (section == nullptr) {
        return nullptr;
    }
    const Json* shaderName = section->contains("shader") ? &(*section)["shader"] : nullptr;
    if (shaderName == nullptr || !shaderName->is_string()) {
        Fail(file, "shader", "expected a shader name such as \"Depot/Lit\"");
    }
    auto shader = shaders.Find(shaderName->get<std::string>());
    if (!shader) {
        Fail(file, "shader", "no shader \"" + shaderName->get<std::string>() + "\"");
    }
    auto material = std::make_shared<Material>(std::move(shader), file.resourcePath);
    if (section->contains("renderQueue")) {
        const Json& queue = (*section)["renderQueue"];
        if (!queue.is_number_integer()) {
            Fail(file, "renderQueue", "expected an integer");
        }
        material->SetRenderQueue(queue.get<int>());
    }
    if (section->contains("properties")) {
        const Json& properties = (*section)["properties"];
        if (!properties.is_object()) {
            Fail(file, "properties", "expected an object of named values");
        }
        // The JSON type alone picks the kind of property; the name is not checked against the
        // shader here. A number sets a float, a string loads a texture, and [0.2, 0.4, 0.6]
        // becomes the vector (0.2, 0.4, 0.6, 1).
        for (const auto& [name, value] : properties.items()) {
            const std::string field = "properties." + name;
            if (value.is_number()) {
                material->SetFloat(name, value.get<float>());
            } else if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
                       std::all_of(value.begin(), value.end(),
                                   [](const Json& n) { return n.is_number(); })) {
                material->SetVector(
                    name, math::Vector4(value[0].get<float>(), value[1].get<float>(),
                                        value[2].get<float>(),
                                        value.size() == 4 ? value[3].get<float>() : 1.0f));
            } else if (value.is_string()) {
                auto texture = resources.Load<Texture2D>(value.get<std::string>());
                // A texture that cannot be found stops the whole material, with the property named
                // in the error, so no half-filled material is returned.
                if (!texture) {
                    Fail(file, field, "no texture at \"" + value.get<std::string>() + "\"");
                }
                material->SetTexture(name, std::move(texture));
            } else {
                Fail(file, field,
                     "expected a number, [r, g, b(, a)] or the resource path of a texture");
            }
        }
    }
    return material;
}

std::shared_ptr<const Texture2D> LoadTexture(const core::Resources::AssetFile& file) {
    const std::string bytes = file.ReadText();
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks stb for four channels whatever the file has, so a 2 by 2 greyscale
    // image also yields 16 bytes. The channels variable receives the file's own count and is not
    // used further.
    unsigned char* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        throw core::DataError(file.file.string() + ": not a readable PNG (" +
                              stbi_failure_reason() + ")");
    }
    // stb allocated the pixels, so they are copied into a vector the texture can take over and
    // then returned to stb. The cast comes first to make the whole product a size_t and not an
    // int.
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return std::make_shared<const Texture2D>(file.resourcePath, width, height, std::move(rgba));
}

}  // namespace

void AddRenderAssetLoaders(core::Resources& resources, ShaderLibrary& shaders) {
    resources.AddLoader<Mesh>({".json"}, LoadMesh);
    // The lambda keeps references to both arguments, so the resources and the shader library must
    // stay alive and in place for as long as materials can be loaded.
    resources.AddLoader<Material>({".json"}, [&resources, &shaders](const auto& file) {
        return LoadMaterial(file, resources, shaders);
    });
    resources.AddLoader<Texture2D>({".png"}, LoadTexture);
}

}  // namespace engine::render
