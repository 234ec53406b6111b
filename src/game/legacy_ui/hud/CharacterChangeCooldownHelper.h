#pragma once

#include "game/legacy_ui/base/helpers/CountdownHelper.h"

namespace GameUI {

/// A countdown that starts run out.
class CharacterChangeCooldownHelper final : public Generic::CountdownHelper {
    void Awake() override { SetTime(0); }

    REFLECT(CharacterChangeCooldownHelper, (Generic::CountdownHelper))
};

}  // namespace GameUI
