/*
 * Checks at boot that the game's windows have templates, then asks for the money counter to be
 * opened. The check throws on the first template it cannot find, so in that case the open request
 * is never sent.
 */
#include "game/context/InitializeWindowCommand.h"

#include <typeindex>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "framework/windows/OpenWindowRequest.h"
#include "game/windows/BusBuyPopupView.h"
#include "game/windows/MoneyCounterUIOptions.h"
#include "game/windows/MoneyCounterUIView.h"
#include "game/windows/SettingsPopupView.h"
#include "game/windows/UpgradeFacilityPopupView.h"
#include "game/windows/WelcomeBackPopupView.h"
#include "ioc/TypeName.h"

namespace game::context {

void InitializeWindowCommand::Execute() {
    CheckTemplates();
    auto request = framework::windows::OpenWindowRequest::For<windows::MoneyCounterUIView>();
    request->WindowOptions = std::make_shared<windows::MoneyCounterUIOptions>();
    OpenWindowSignal->Dispatch(request);
}

void InitializeWindowCommand::CheckTemplates() const {
    // A new window has to be added to this list by hand; otherwise its missing template goes
    // unnoticed until something tries to open it.
    const std::type_index needed[] = {
        typeid(windows::MoneyCounterUIView), typeid(windows::UpgradeFacilityPopupView),
        typeid(windows::BusBuyPopupView), typeid(windows::WelcomeBackPopupView),
        typeid(windows::SettingsPopupView)};
    for (std::type_index window : needed) {
        framework::windows::WindowRef found;
        if (!WindowCacheService->TryGetWindow(window, found)) {
            // Resources is used only to word the message: with it the text names the Windows
            // folder under the resource root, without it just "Windows".
            const std::string folder =
                Resources != nullptr ? (Resources->Root() / "Windows").string() : "Windows";
            throw engine::core::DataError(folder + ": no template of the window " +
                                          ioc::ShortTypeName(ioc::TypeName(window)));
        }
    }
}

}  // namespace game::context
