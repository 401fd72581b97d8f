#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/serial/Template.h"
#include "framework/cheats/CheatColorScheme.h"
#include "framework/cheats/CheatColorSchemeSettings.h"
#include "framework/cheats/views/CheatViewConfig.h"

namespace engine::core {
class Resources;
}
namespace engine::serial {
class SceneReader;
}
namespace engine::ui {
class RectTransform;
}

namespace framework::cheats::views {

class CheatViewBase;

// The view configuration is not in the resource folder: the cheat screen cannot be built.
class CheatViewConfigMissing : public std::runtime_error {
public:
    CheatViewConfigMissing()
        : std::runtime_error(
              "Cheat view config not found! Cheats will not be available.\n"
              "Make sure you have it under the resources folder in your project.") {}
};

// Makes the cheat screen's views from their templates: the template of the view class from the
// view configuration, or a method's custom template when it is of that class, instantiated
// under a parent and coloured by a colour scheme. The caller initialises the new view.
class CheatViewBuilder {
public:
    // Both are borrowed and must outlive the builder. Throws CheatViewConfigMissing.
    CheatViewBuilder(engine::core::Resources& resources, const engine::serial::SceneReader& reader);

    // The new view, the last child of root; null when no template of TView is found.
    template <class TView>
    TView* BuildView(engine::ui::RectTransform& root,
                     const std::optional<CheatColorScheme>& colorScheme = std::nullopt,
                     const std::string& customViewId = {}) {
        return static_cast<TView*>(Build(typeid(TView), root, colorScheme, customViewId));
    }

    // The colours of a scheme; none for no scheme, and none with a warning for None or a value
    // outside the list.
    static std::optional<CheatColorSchemeSettings> GetColorScheme(
        const std::optional<CheatColorScheme>& colorScheme);

private:
    CheatViewBase* Build(std::type_index type, engine::ui::RectTransform& root,
                         const std::optional<CheatColorScheme>& colorScheme,
                         const std::string& customViewId);
    // The custom template at that path, loaded once; null (with an error) when missing.
    std::shared_ptr<const engine::serial::Template> CustomView(const std::string& customViewId);

    engine::core::Resources& _resources;
    const engine::serial::SceneReader& _reader;
    std::shared_ptr<const CheatViewConfig> _viewConfig;
    std::map<std::string, std::shared_ptr<const engine::serial::Template>> _customViews;
};

}  // namespace framework::cheats::views
