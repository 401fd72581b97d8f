#pragma once

namespace framework::cheats::views {

// The cheat screen as the static access point opens and closes it.
class ICheatPanelView {
public:
    virtual ~ICheatPanelView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace framework::cheats::views
