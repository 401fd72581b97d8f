/*
 * Picks a template for a cheat view, instantiates it and colours the result. Build first tries the
 * custom template, which CustomView caches per id, and accepts it only if its root carries the
 * requested class; otherwise it asks the view configuration. GetColorScheme then turns the
 * optional scheme into two colours, and a scheme that yields none leaves the template's own
 * colours in place. Both template lookup and the search of the new object compare exact classes,
 * which the cast in BuildView relies on.
 */
#include "framework/cheats/views/CheatViewBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/serial/SceneReader.h"
#include "engine/ui/RectTransform.h"
#include "framework/cheats/CheatColors.h"
#include "framework/cheats/views/CheatViewBase.h"

namespace framework::cheats::views {

namespace {

// Compares the run-time class of each root component, so a template whose component merely derives
// from the requested class is not accepted.
bool IsOfClass(const engine::serial::Template& view, std::type_index type) {
    for (const auto& component : view.Root().Components()) {
        const engine::core::Component& made = *component;
        if (std::type_index(typeid(made)) == type) {
            return true;
        }
    }
    return false;
}

}  // namespace

CheatViewBuilder::CheatViewBuilder(engine::core::Resources& resources,
                                   const engine::serial::SceneReader& reader)
    : _resources(resources),
      _reader(reader),
      _viewConfig(resources.Load<CheatViewConfig>(CheatViewConfig::ResourcePath)) {
    // Throwing here lets Build use the configuration without a null check.
    if (!_viewConfig) {
        throw CheatViewConfigMissing();
    }
}

std::optional<CheatColorSchemeSettings> CheatViewBuilder::GetColorScheme(
    const std::optional<CheatColorScheme>& colorScheme) {
    if (!colorScheme) {
        return std::nullopt;
    }
    switch (colorScheme->Scheme) {
        case CheatColorSchemes::Custom:
            // Custom without settings leaves the switch and ends at the warning below, just as
            // None does.
            if (colorScheme->Settings) {
                return colorScheme->Settings;
            }
            break;
        case CheatColorSchemes::RedAndWhite:
            return CheatColorSchemeSettings(CheatColors::red, CheatColors::white);
        case CheatColorSchemes::BlueAndWhite:
            return CheatColorSchemeSettings(CheatColors::blue, CheatColors::white);
        case CheatColorSchemes::GreenAndWhite:
            return CheatColorSchemeSettings(CheatColors::green, CheatColors::black);
        case CheatColorSchemes::OrangeAndBlack:
            return CheatColorSchemeSettings(CheatColors::orange, CheatColors::black);
        case CheatColorSchemes::None:
            break;
    }
    engine::core::Log::Warning("Couldn't find cheat color scheme settings for " +
                               CheatColorSchemeName(colorScheme->Scheme));
    return std::nullopt;
}

std::shared_ptr<const engine::serial::Template> CheatViewBuilder::CustomView(
    const std::string& customViewId) {
    const auto cached = _customViews.find(customViewId);
    if (cached != _customViews.end()) {
        return cached->second;
    }
    std::shared_ptr<const engine::serial::Template> loaded =
        _resources.Load<engine::serial::Template>(customViewId);
    if (!loaded) {
        engine::core::Log::Error("Couldn't find custom cheat view " + customViewId + "!");
    }
    // A failed load is stored as null too, so a missing id is looked up and logged once; later
    // calls return the cached null silently.
    _customViews.emplace(customViewId, loaded);
    return loaded;
}

CheatViewBase* CheatViewBuilder::Build(std::type_index type, engine::ui::RectTransform& root,
                                       const std::optional<CheatColorScheme>& colorScheme,
                                       const std::string& customViewId) {
    std::shared_ptr<const engine::serial::Template> view;
    if (!customViewId.empty()) {
        std::shared_ptr<const engine::serial::Template> custom = CustomView(customViewId);
        // A custom template that is missing or of another class leaves view null, and the
        // configured template takes its place.
        if (custom && IsOfClass(*custom, type)) {
            view = std::move(custom);
        }
    }
    if (!view) {
        view = _viewConfig->GetView(type);
    }
    if (!view) {
        return nullptr;
    }
    engine::core::GameObject& object = _reader.Instantiate(*view, &root.GetTransform());
    CheatViewBase* built = nullptr;
    for (const auto& component : object.Components()) {
        engine::core::Component& made = *component;
        // The template's components are not those of the new object, so the view has to be found
        // again on the instance.
        if (std::type_index(typeid(made)) == type) {
            built = dynamic_cast<CheatViewBase*>(&made);
        }
    }
    if (built == nullptr) {
        return nullptr;
    }
    if (const std::optional<CheatColorSchemeSettings> colors = GetColorScheme(colorScheme)) {
        built->ApplyColors(colors->PrimaryColor(), colors->SecondaryColor());
    }
    return built;
}

}  // namespace framework::cheats::views
