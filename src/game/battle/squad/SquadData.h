#pragma once

#include <vector>

#include "corvantis/collections/SimpleList.h"
#include "game/battle/stats/StatSnapshots.h"
#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

namespace GameLogic {

struct PlayerCharacterConfigData;

/// On every squad member.
struct PlayerCharacter {
    int squadIndex = 0;
};

/// What a place in the squad keeps when its character dies.
struct PlayerCharacterData {
    float activeSpellCharge = 0;
    /// In world time.
    float lastTimeActiveSpellCast = 0;
    const PlayerCharacterConfigData* playerConfig = nullptr;
    /// What it had when it last fell: a dead character's id may be another's by then, so its stats are out of reach.
    float maxHealthAtDeath = 0;
};

/// The squad's members, each with a health of its own. Its lists are empty until the battle starts.
class SquadData {
public:
    /// `characterCreated` is raised with the squad index of each character that it makes.
    explicit SquadData(const Event<int>& characterCreated) : _characterCreated(characterCreated) {}

    // Both are of those alive, and keep their last values when none is.
    Vec2 averagePosition;
    StatGroupRuntimeData<PlayerCharacterStatType> squadStats;

    /// By squad index. A dead character's handle stays, stale, until it is revived as a new entity.
    Corvantis::SimpleList<Entity> characters;
    /// In the order of their creation.
    Corvantis::SimpleList<Entity> aliveCharacters;
    Corvantis::SimpleList<Entity> joints;
    /// By squad index.
    Corvantis::SimpleList<PlayerCharacterData> playerCharacterDatas;

    /// Makes the characters that the battle's settings list.
    void Initialize();
    void UpdatePosition();
    void UpdateStats();

    [[nodiscard]] bool HasAliveCharacters() const { return aliveCharacters.Count() > 0; }
    /// Also true when none is alive.
    [[nodiscard]] bool IsFullHealth() const;
    [[nodiscard]] float MovementSpeed() const { return squadStats.Read(StatType::MovementSpeed).GetStatValue(); }
    [[nodiscard]] float ExperienceMultiplier() const {
        return squadStats.Read(StatType::ExperienceMultiplier).GetStatValue();
    }
    /// The empty entity when none is alive.
    [[nodiscard]] Entity GetRandomAliveCharacter() const;
    [[nodiscard]] PlayerCharacterData& GetPlayerCharacterData(Entity characterEntity);
    /// By squad index.
    [[nodiscard]] std::vector<bool> GetDeadCharacters() const;

    // A `healthProgress` is a share of a character's full health. None of these tells the mobs or raises an event.
    void KillCharacter(Entity entity);
    void ReviveCharacters(float healthProgress);
    void ReviveCharacter(int characterIndex, float healthProgress);
    /// Heals those alive.
    void AddHealthProgress(float healthProgress);

    /// Charges each that is alive, by its own multiplier.
    void AddActiveSpellCharge(float activeSpellCharge);
    [[nodiscard]] bool IsActiveSpellCastAllowed(int squadIndex) const;
    [[nodiscard]] bool IsAnyActiveSpellCastAllowed() const;
    /// All who can, cast; false when nobody could.
    bool TryCastActiveSpells();

private:
    [[nodiscard]] bool IsAlive(int squadIndex) const;

    void CreateCharacter(int squadIndex, float healthProgress);
    void ResetCharacterPosition(int characterIndex);
    /// Ties those alive in a chain, and three or more in a ring.
    void ReBindSquad();

    const Event<int>& _characterCreated;
};

}  // namespace GameLogic
