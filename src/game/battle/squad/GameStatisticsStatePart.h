#pragma once

#include <string>

#include "corvantis/world/WorldStatePart.h"

namespace GameLogic {

struct DamageReceived;

/// Counts what happens in one battle, for the interface and the analytics.
class GameStatisticsStatePart final : public Corvantis::WorldStatePart {
public:
    GameStatisticsStatePart();

    /// The new total; 0 as each battle is made. Its handlers stay from one battle to the next.
    [[nodiscard]] static Event<int>& OnKillCountChanged();

    [[nodiscard]] int EnemiesDefeatedCount() const { return _enemiesDefeatedCount; }
    [[nodiscard]] float ReceivedDamage() const { return _receivedDamage; }
    [[nodiscard]] float PickedUpHealCount() const { return _pickedUpHealCount; }
    [[nodiscard]] float PickedUpExperienceCount() const { return _pickedUpExperienceCount; }
    /// The character id of whoever last hurt the squad.
    [[nodiscard]] const std::string& LastHitCharacterId() const { return _lastHitCharacterId; }

    void OnEnemiesDefeated(int defeatedCount);
    void OnPlayerDamageReceived(const DamageReceived& damage);
    void OnExperiencePickedUp() { ++_pickedUpExperienceCount; }
    void OnHealPickedUp() { ++_pickedUpHealCount; }
    // Nothing is counted for these yet; they only say so in the log.
    void OnStepCompleteScreenOpened() const;
    void OnStepCompleteScreenClosed() const;

private:
    int _enemiesDefeatedCount = 0;
    float _receivedDamage = 0;
    float _pickedUpHealCount = 0;
    float _pickedUpExperienceCount = 0;
    std::string _lastHitCharacterId;
};

}  // namespace GameLogic
