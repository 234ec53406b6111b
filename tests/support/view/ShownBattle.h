#pragma once

#include <initializer_list>
#include <string_view>

#include "support/battle/BattleHarness.h"

namespace GameLogic {

/// Battles with their views. They are drawn only while the test keeps an `OffscreenDisplay`.
class ShownBattle : public BattleHarness {
public:
    ShownBattle();

    /// Frames of one tick each.
    void Play(float seconds);

    /// Has the squad of a started battle learn all of its decks, and shields it for good.
    static void EmpowerSquad();
    /// Crowds mobs around the squad, of each kind in turn.
    static void Surround(std::initializer_list<std::string_view> mobKeys, int count, float spacing);
};

}  // namespace GameLogic
