#pragma once

#include "corvantis/world/WorldStatePart.h"

namespace GameLogic {

struct PlayerExperienceConfig;

/// The squad's level in this battle. Each level gained is one upgrade to choose and, from the second on, lasting
/// experience for the characters. The handlers of its events stay from one battle to the next, and run inside the tick.
class PlayerExperienceStatePart final : public Corvantis::WorldStatePart {
public:
    /// `isCarriedOver` is asked at the start: a battle that goes on from an earlier step gets no first level.
    explicit PlayerExperienceStatePart(Delegate<bool()> isCarriedOver = {})
        : _isCarriedOver(std::move(isCarriedOver)) {}

    // In a battle that has started, these two also call the handler at once.
    /// With the experience within the level, and what the level takes.
    static Subscription SubscribePlayerExperienceSetEvent(ActionOf<float, float> handler);
    static Subscription SubscribePlayerLevelSetEvent(ActionOf<int> handler);

    /// Raised once for any number of levels gained together.
    [[nodiscard]] static Event<>& PlayerLevelUpEvent();
    /// The level-ups for which no upgrade has been chosen yet. Whoever applies a choice lowers it.
    [[nodiscard]] static int& LevelUpAmount();

    [[nodiscard]] bool IsInitialized() const { return _experienceConfig != nullptr; }
    [[nodiscard]] float CurrentExperience() const { return _playerLevelExperience; }
    [[nodiscard]] int CurrentLevel() const { return _playerLevel; }
    /// 0 when there is no next level.
    [[nodiscard]] float ExperienceToNextLevel() const;

    void OnGameStart() override;

    /// The squad's multiplier applies.
    void AddExperience(float experience);
    void AddExperienceToNextLevelCheat() { AddExperience(ExperienceToNextLevel()); }
    /// Drops the experience within the level.
    void LevelUp(int levelsToUp);
    /// Brings no choices and no rewards.
    void SetPlayerLevelAndExperience(float experience, int level);

private:
    [[nodiscard]] bool CanProgress() const;
    void SpendExperienceOnLevels();
    void OnLevelsGained(int count);
    void RewardCharacters(int levelsGained) const;
    void AnnounceExperience() const;
    void AnnounceLevel() const;

    Delegate<bool()> _isCarriedOver;
    const PlayerExperienceConfig* _experienceConfig = nullptr;
    float _playerLevelExperience = 0;
    int _playerLevel = 0;
};

}  // namespace GameLogic
