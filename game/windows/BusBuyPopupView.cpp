/*
 * Ties each colour's button to its two pictures while the window lives: Start fills the table and
 * subscribes, a click runs Paint, and OnDestroy unsubscribes using the ids kept in the table.
 */
#include "game/windows/BusBuyPopupView.h"

namespace game::windows {

void BusBuyPopupView::Start() {
    BaseOptionsWindow::Start();
    _colours[0] = {redBusButton, redFrontImg, redBackImg};
    _colours[1] = {blueBusButton, blueFrontImg, blueBackImg};
    _colours[2] = {yellowBusButton, yellowFrontImg, yellowBackImg};
    for (Colour& colour : _colours) {
        if (colour.button) {
            // Captures the table entry by reference, which holds because _colours is a member
            // array that is never resized.
            colour.click = colour.button->OnClick().Add([this, &colour] { Paint(colour); });
        }
    }
}

void BusBuyPopupView::OnDestroy() {
    for (Colour& colour : _colours) {
        if (colour.button) {
            colour.button->OnClick().Remove(colour.click);
        }
    }
    BaseOptionsWindow::OnDestroy();
}

void BusBuyPopupView::Paint(const Colour& colour) const {
    if (colour.front) {
        colour.front->SetColor(frontColor);
    }
    if (colour.back) {
        colour.back->SetColor(backColor);
    }
}

}  // namespace game::windows
