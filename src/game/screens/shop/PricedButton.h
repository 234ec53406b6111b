#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace GameUI {

/// How every priced button of the shop reads. It can be pressed only while what it sells is on offer and can be paid,
/// and its price takes the not-enough colour while the purse alone stands in the way: grey with a red price is too
/// dear, grey alone is bought, used or not needed.
inline void ShowPricedButton(Engine::Button& button, Engine::Label& price, bool isOnOffer, bool canPay,
                             Color enoughColor, Color notEnoughColor) {
    button.SetInteractable(isOnOffer && canPay);
    price.SetColor(isOnOffer && !canPay ? notEnoughColor : enoughColor);
}

}  // namespace GameUI
