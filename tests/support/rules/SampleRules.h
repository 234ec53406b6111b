#pragma once

#include <memory>

#include "interop/rules/GameModelConfig.h"

/// A small rule set whose sub-rules a test can edit before it builds them.
///
/// Coins (100) and hidden tokens; three characters of three levels, of which 0 and 1 are the squad of three slots and 2
/// is locked, each with a deck of two and the spell of its own index; spells 3 and 4 owned and 5 locked; two levels;
/// two reward days. Any level-up costs 30 coins, and a character also 10 experience.
struct SampleRules {
    static constexpr Ostrevan::ResourceId COINS{0, 7};
    static constexpr Ostrevan::ResourceId TOKENS{1, 8};

    SampleRules();

    [[nodiscard]] static Ostrevan::Reward Coins(int count);

    /// Copies the sub-rules into a rule set, all at this version.
    [[nodiscard]] std::shared_ptr<Ostrevan::GameModelConfig> Build(int version = 1) const;

    Ostrevan::LocationLevelsModelConfig levels;
    Ostrevan::InventoryModelConfig inventory;
    Ostrevan::CharactersModelConfig characters;
    Ostrevan::SpellsModelConfig spells;
    Ostrevan::RewardsModelConfig rewards;
};
