#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/serial/Template.h"

namespace framework::cheats::views {

// The view templates of the cheat screen, one per view class: a data asset at the resource path
// "CheatViewConfig". A template's class is that of the cheat view on its root object.
class CheatViewConfig {
public:
    static constexpr std::string_view ResourcePath = "CheatViewConfig";

    // The template of exactly class T, or null (with an error) when there is none.
    template <class T>
    std::shared_ptr<const engine::serial::Template> GetView() const {
        return GetView(std::type_index(typeid(T)));
    }
    std::shared_ptr<const engine::serial::Template> GetView(std::type_index type) const;

    template <class V>
    void VisitFields(V& v) {
        v("_views", _views);
    }

private:
    // Fills the map on first use: empty entries and a second template of a class are errors.
    void MapViews() const;

    std::vector<std::shared_ptr<const engine::serial::Template>> _views;
    mutable std::vector<std::pair<std::type_index, std::shared_ptr<const engine::serial::Template>>>
        _viewsByType;
    mutable bool _mapped = false;
};

}  // namespace framework::cheats::views
