#pragma once

#include "game/windows/BusBuyPopupView.h"
#include "ioc/Mediator.h"

namespace game::windows {

// The bus popup's mediator; the popup's buttons act on the view alone.
class BusBuyPopupMediator final : public ioc::ViewMediator<BusBuyPopupView> {};

}  // namespace game::windows
