#pragma once

#include <vector>

#include "corvantis/world/WorldStatePart.h"
#include "game/battle/characters/ISquad.h"
#include "game/battle/squad/SquadData.h"

namespace GameLogic {

/// Owns the squad and the camera that follows it, and declares the defeat.
class PlayerStatePart final : public Corvantis::WorldStatePart, public ISquad {
public:
    PlayerStatePart();
    ~PlayerStatePart() override;

    // The handlers of these two stay from one battle to the next.
    [[nodiscard]] static Event<>& PlayerDefeated();
    /// Follows every heal that may revive.
    [[nodiscard]] static Event<>& PlayerCharacterRevived();

    /// A character was made for that squad index, at the start or by a revive, and lacks the battle's upgrades.
    Event<int> CharacterCreated;
    /// `IsPlayerDefeated` has turned false.
    Event<> DefeatLifted;

    SquadData squadData{CharacterCreated};
    Entity camera;

    /// Also true for the rest of a tick after a heal that may revive.
    [[nodiscard]] bool IsPlayerDefeated() const { return _isPlayerDefeated; }
    /// For a battle that is won: whatever happens to the squad, no defeat follows.
    void RuleOutDefeat() { _canBeDefeated = false; }

    void Initialize() override;
    void LateInitialize() override;
    void OnGameStart() override { squadData.Initialize(); }

    /// Declares the defeat, once, when nobody is alive.
    void CheckSquadHealth();
    void UpdateSquadStats() { squadData.UpdateStats(); }
    void CastActiveSpells() { squadData.TryCastActiveSpells(); }

    /// Heals by a share of full health; with `revive` the dead come back with that share.
    void HealSquad(float healthProgress, bool revive);
    /// Brings everybody back at full health, invulnerable for a while.
    void ReviveSquad();

    [[nodiscard]] std::span<const Entity> AliveCharacters() const override {
        return squadData.aliveCharacters.AsSpan();
    }
    [[nodiscard]] Entity GetRandomAliveCharacter() const override { return squadData.GetRandomAliveCharacter(); }
    void OnDamageReceived() override;

private:
    void DefeatPlayer();
    /// Deals out those alive, in turn, to the mobs whose target is dead.
    void ChangeMobsTarget();

    bool _isPlayerDefeated = false;
    bool _canBeDefeated = true;
    std::vector<Entity> _examined;
};

}  // namespace GameLogic
