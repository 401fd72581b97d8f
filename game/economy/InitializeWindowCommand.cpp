/*
 * Opens the money counter window after checking that the window cache has a template for each of
 * three window types. A missing template ends the command with an exception, while a missing
 * window system only leaves the counter unopened and logs a warning.
 */
#include "game/economy/InitializeWindowCommand.h"

#include <typeindex>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "framework/windows/OpenWindowRequest.h"
#include "game/economy/BusBuyPopupView.h"
#include "game/economy/MoneyCounterUIOptions.h"
#include "game/economy/MoneyCounterUIView.h"
#include "game/economy/UpgradeFacilityPopupView.h"
#include "ioc/TypeName.h"

namespace game::economy {

void InitializeWindowCommand::Execute() {
    // Runs before anything is opened, so a missing popup template shows up here and not when that
    // popup is first wanted.
    CheckTemplates();
    if (OpenWindowSignal == nullptr) {
        engine::core::Log::Warning(
            "InitializeWindowCommand: no window system to open the money "
            "counter with");
        return;
    }
    auto request = framework::windows::OpenWindowRequest::For<MoneyCounterUIView>();
    request->WindowOptions = std::make_shared<MoneyCounterUIOptions>();
    OpenWindowSignal->Dispatch(request);
}

void InitializeWindowCommand::CheckTemplates() const {
    // With no cache there is nothing to look the windows up in, and the check is skipped.
    if (WindowCacheService == nullptr) {
        return;
    }
    const std::type_index windows[] = {typeid(MoneyCounterUIView), typeid(UpgradeFacilityPopupView),
                                       typeid(BusBuyPopupView)};
    for (std::type_index window : windows) {
        framework::windows::WindowRef found;
        if (!WindowCacheService->TryGetWindow(window, found)) {
            // The folder serves only the error message; without resources its bare name is used.
            const std::string folder =
                Resources != nullptr ? (Resources->Root() / "Windows").string() : "Windows";
            throw engine::core::DataError(folder + ": no template of the window " +
                                          ioc::ShortTypeName(ioc::TypeName(window)));
        }
    }
}

}  // namespace game::economy
