#pragma once

#include "game/screens/presenter/BasePresenter.h"

namespace Game {

/// Opens the shop whenever a step of a level is won and another follows, once the levels that came with the win have
/// been chosen.
class ShopBetweenStepsPresenter final : public BasePresenter {
    void OnInitialize() override;

    REFLECT(ShopBetweenStepsPresenter, (BasePresenter))
};

}  // namespace Game
