#pragma once

#include <memory>
#include <span>

#include "game/battle/stats/Affect.h"

/// What an action entity carries: a `SpellActionComponent`, and the record of its trigger unless that is a death.
namespace GameLogic {

struct ObserveDistanceActionTrigger;
class SpellActionPattern;

using SpellActionPatterns = std::span<const std::shared_ptr<const SpellActionPattern>>;

struct SpellActionComponent {
    /// The spell on which the patterns run.
    Entity spellOwner;
    SpellActionPatterns spellActionPatterns;
};

struct SpellActionTime {
    float time = 0;
    float timeProgress = 0;
};

struct SpellActionPeriod {
    /// Negative while the last action is waited for.
    float periodProgress = 0;
    const Affect* periodAffect = nullptr;
    bool waitingForActionDuration = false;
};

struct SpellActionDuration {
    /// A share of the spell's lifetime: 1 is its end.
    float durationPercent = 0;
};

struct SpellActionDistance {
    const Affect* distanceAffect = nullptr;
    float distanceProgress = 0;

    [[nodiscard]] float GetFullDistance(Entity spell) const { return Require(distanceAffect).CalculateValue(spell); }
};

struct SpellPeriodicDistance {
    const Affect* periodAffect = nullptr;
    float periodProgress = 0;

    [[nodiscard]] float GetFullPeriod(Entity spell) const { return Require(periodAffect).CalculateValue(spell); }
};

struct SpellObserveDistanceTrigger {
    const ObserveDistanceActionTrigger* observeDistanceTrigger = nullptr;
    /// Seconds until the next look.
    float cooldown = 0;
};

}  // namespace GameLogic
