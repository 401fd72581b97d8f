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
    _shown.reset();
    Apply();
}

void SpriteRenderer::Awake() {
    SetSharedMesh(SpriteQuad());
    Apply();
}

void SpriteRenderer::Apply() {
    if (!_sprite || !_material) {
        SetSharedMaterials({});
        return;
    }
    if (!_shown) {
        _shown = std::make_shared<Material>(*_material);
    }
    _shown->SetTexture("_MainTex", _sprite);
    SetSharedMaterial(_shown);
}

}  // namespace engine::render
