/*
 * Has the UI system forget a graphic as soon as it is disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Graphic::OnDisable() {
    if (auto* ui = GetRuntime().GetSystem<UiSystem>()) {
        ui->Forget(*this);
    }
}

}  // namespace engine::ui
