#include "engine/render/SpriteRenderer.h"

#include <utility>
#include <vector>

namespace engine::render {

namespace {

// One unit square, texture rows from the top as images store them.
std::shared_ptr<const Mesh> SpriteQuad() {
    auto mesh = std::make_shared<Mesh>("Sprite");
    const math::Vector3 facing(0.0f, 0.0f, -1.0f);
    mesh->SetVertices(
        {{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}},
        {facing, facing, facing, facing});
    mesh->SetUVs({{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void SpriteRenderer::SetSprite(std::shared_ptr<const Texture2D> sprite) {
    _sprite = std::move(sprite);
    Apply();
}

void SpriteRenderer::SetMaterial(std::shared_ptr<const Material> material) {
    _material = std::move(material);
    Apply();
}

void SpriteRenderer::Awake() {
    SetSharedMesh(SpriteQuad());
    Apply();
}

void SpriteRenderer::Apply() {
    if (!_material) {
        ClearSharedMaterials();
        return;
    }
    if (!_shown || _shownFrom != _material) {
        _shown = std::make_shared<Material>(*_material);
        _shownFrom = _material;
    }
    // The texture's entry is there from the start, sprite or not.
    _shown->SetTexture("_MainTex", _sprite);
    if (_sprite) {
        SetSharedMaterial(_shown);
    } else {
        ClearSharedMaterials();
    }
}

}  // namespace engine::render
