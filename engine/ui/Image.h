#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/render/Texture2D.h"
#include "engine/serial/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };

// A rectangle of colour, or a sprite (a PNG from the resource folder) tinted by the colour.
// A Filled image shows only the left part of itself, as much as its fill amount (0 to 1).
class Image : public Graphic {
public:
    const std::shared_ptr<const render::Texture2D>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const render::Texture2D> sprite) { _sprite = std::move(sprite); }
    ImageType GetType() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Populate(UiBatcher& batcher, const RectTransform& rect) override;

    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("sprite", _sprite);
        v("type", _type);
        v("fillAmount", _fillAmount);
    }

private:
    std::shared_ptr<const render::Texture2D> _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
};

}  // namespace engine::ui

namespace engine::serial {

template <>
struct EnumNames<ui::ImageType> {
    static constexpr std::array<std::pair<ui::ImageType, std::string_view>, 2> values{{
        {ui::ImageType::Simple, "Simple"},
        {ui::ImageType::Filled, "Filled"},
    }};
};

}  // namespace engine::serial
