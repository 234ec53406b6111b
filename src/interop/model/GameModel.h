#pragma once

#include <concepts>

#include "interop/model/CharactersGameModel.h"
#include "interop/model/DailyRewardsGameModel.h"
#include "interop/model/InventoryGameModel.h"
#include "interop/model/LocationLevelsGameModel.h"
#include "interop/model/SpellsGameModel.h"

namespace Ostrevan {

/// A sixth of the model. `ConfigVersion` is the version of the sub-rule that last shaped it.
template <class T>
concept IGameSubModel = std::default_initializable<T> && std::same_as<decltype(T::ConfigVersion), int>;

struct StatisticGameModel {
    int ConfigVersion = 0;
    int LoseCount = 0;
    int VictoryCount = 0;

    [[nodiscard]] int GamesCount() const { return WrappingAdd(LoseCount, VictoryCount); }

    bool operator==(const StatisticGameModel&) const = default;

    static void Describe(TypeBuilder<StatisticGameModel>& type);
    REFLECT(StatisticGameModel, (), ConfigVersion, LoseCount, VictoryCount)
};

/// The player's whole progress between battles. Only change events and the rules' update write to it.
/// It is plain values throughout, so a copy shares nothing; never keep a reference into it across an event or a frame.
/// Its members are spelled as the saves and the backend spell them.
struct GameModel {
    Ostrevan::LocationLevelsGameModel LocationLevelsGameModel;
    Ostrevan::InventoryGameModel InventoryGameModel;
    Ostrevan::CharactersGameModel CharactersGameModel;
    Ostrevan::SpellsGameModel SpellsGameModel;
    Ostrevan::DailyRewardsGameModel DailyRewardsGameModel;
    Ostrevan::StatisticGameModel StatisticGameModel;

    [[nodiscard]] GameModel Clone() const { return *this; }

    bool operator==(const GameModel&) const = default;

    REFLECT(GameModel, (), LocationLevelsGameModel, InventoryGameModel, CharactersGameModel, SpellsGameModel,
            DailyRewardsGameModel, StatisticGameModel)
};

}  // namespace Ostrevan
