#include "main/Components.h"

#include "app/InstallerContextView.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "main/UiDemo.h"

namespace depot {

void RegisterComponents(engine::serial::ComponentRegistry& registry) {
    registry.Register<app::InstallerContextView>("InstallerContextView");

    namespace ui = engine::ui;
    registry.Register<ui::RectTransform>("RectTransform");
    registry.Register<ui::Canvas>("Canvas");
    registry.Register<ui::CanvasScaler>("CanvasScaler");
    registry.Register<ui::CanvasGroup>("CanvasGroup");
    registry.Register<ui::Image>("Image");
    registry.Register<ui::Text>("Text");
    registry.Register<ui::Button>("Button");
    registry.Register<ui::Slider>("Slider");
    registry.Register<ui::VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<ui::GridLayoutGroup>("GridLayoutGroup");
    registry.Register<UiDemo>("UiDemo");
}

}  // namespace depot
