#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/IOptionWindow.h"
#include "ioc/TypeName.h"

namespace framework::windows {

// A window that reads options of its own class, set once per opening and cleared when it is
// disabled.
template <class TOption>
class BaseOptionsWindow : public BaseWindow, public IOptionWindow {
    static_assert(std::is_base_of_v<WindowOptions, TOption>, "options derive from WindowOptions");

public:
    std::shared_ptr<WindowOptions> Options() const final { return TOptions; }

    // Refuses options of another class, and options while some are set.
    void SetOptions(std::shared_ptr<WindowOptions> options) final {
        auto typed = std::dynamic_pointer_cast<TOption>(options);
        if (typed == nullptr) {
            std::string given;
            if (options != nullptr) {
                const WindowOptions& wrong = *options;
                given = ioc::TypeName(std::type_index(typeid(wrong)));
            }
            engine::core::Log::Warning("Unexpected type of option. Expected " +
                                       ioc::TypeName<TOption>() + " Got " + given);
            return;
        }
        if (TOptions != nullptr) {
            engine::core::Log::Warning("Warning! You mustn't rewrite the options");
            return;
        }
        TOptions = std::move(typed);
    }

protected:
    void OnDisable() override { TOptions.reset(); }

    std::shared_ptr<TOption> TOptions;
};

}  // namespace framework::windows
