#pragma once

#include "game/economy/BusBuyPopupView.h"
#include "ioc/Mediator.h"

namespace game::economy {

// The bus popup's mediator; the popup's buttons act on the view alone.
class BusBuyPopupMediator final : public ioc::ViewMediator<BusBuyPopupView> {};

}  // namespace game::economy
