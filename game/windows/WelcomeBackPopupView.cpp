/*
 * Writes the money earned and the time away into the popup's texts whenever the window is enabled.
 * Both figures come ready from the options; only their wording is made here.
 */
#include "game/windows/WelcomeBackPopupView.h"

#include <string>

#include "framework/utilities/StringFormatter.h"

namespace game::windows {

namespace {

// "2 h", "1 h 5 min", "10 min", "40 s": the time away as a player says it.
std::string Duration(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    const long long hours = whole / 3600;
    // 3900 s gives 1 h and 300 / 60 = 5 min. Leftover seconds are dropped, so 3659 s reads "1 h";
    // seconds show only below one minute.
    const long long minutes = whole % 3600 / 60;
    if (hours == 0 && minutes == 0) {
        return std::to_string(whole) + " s";
    }
    std::string text = hours > 0 ? std::to_string(hours) + " h" : "";
    if (minutes > 0) {
        text += (text.empty() ? "" : " ") + std::to_string(minutes) + " min";
    }
    return text;
}

}  // namespace

void WelcomeBackPopupView::OnEnable() {
    BaseOptionsWindow::OnEnable();
    // Without options the texts keep what they showed before.
    if (TOptions == nullptr) {
        return;
    }
    using framework::utilities::StringFormatter;
    if (amountText) {
        amountText->SetText("+" + StringFormatter::ToIdleFormat(TOptions->money, false, 2, 1, true));
    }
    if (awayText) {
        const std::string time = Duration(TOptions->seconds);
        awayText->SetText(TOptions->atMost
                              ? "Your depot earned this in " + time +
                                    " while you were away, the most it earns for."
                              : "Your depot earned this in the " + time + " you were away.");
    }
}

}  // namespace game::windows
