/*
 * Turns experience into squad levels during a battle and announces both. AddExperience buys as
 * many levels as the sum covers, while LevelUp grants them outright; both go through
 * OnLevelsGained, which rewards the characters and raises the level-up event. The events and the
 * number of open level-ups are static and outlive the object, so OnGameStart sets that number back
 * to 0. Until OnGameStart has fetched the config, neither method does anything.
 */
#include "game/battle/squad/PlayerExperienceStatePart.h"

#include <algorithm>

#include "game/battle/squad/PlayerStatePart.h"
#include "game/config/levels/PlayerExperienceConfig.h"
#include "game/config/settings/PlayerSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/CharacterEvents.h"
#include "interop/model/GameModel.h"

using namespace Corvantis;

namespace GameLogic {

namespace {

struct ExperienceStatics {
    Event<float, float> experienceSet;
    Event<int> levelSet;
    Event<> levelUp;
    int levelUpAmount = 0;
};

ExperienceStatics& Shared() {
    return Static<ExperienceStatics>();
}

const PlayerExperienceStatePart* FindStarted() {
    const auto* part = ServiceLocator<PlayerExperienceStatePart>::Instance();
    // A part without its config counts as not started, so a new handler waits for the values that
    // OnGameStart announces.
    return part && part->IsInitialized() ? part : nullptr;
}

}  // namespace

Subscription PlayerExperienceStatePart::SubscribePlayerExperienceSetEvent(ActionOf<float, float> handler) {
    // Called before the subscription, because the next statement moves the handler away.
    if (const auto* part = FindStarted()) handler(part->CurrentExperience(), part->ExperienceToNextLevel());
    return Shared().experienceSet.Subscribe(std::move(handler));
}

Subscription PlayerExperienceStatePart::SubscribePlayerLevelSetEvent(ActionOf<int> handler) {
    if (const auto* part = FindStarted()) handler(part->CurrentLevel());
    return Shared().levelSet.Subscribe(std::move(handler));
}

Event<>& PlayerExperienceStatePart::PlayerLevelUpEvent() {
    return Shared().levelUp;
}

int& PlayerExperienceStatePart::LevelUpAmount() {
    return Shared().levelUpAmount;
}

float PlayerExperienceStatePart::ExperienceToNextLevel() const {
    if (!_experienceConfig || _experienceConfig->levels.empty()) return 0;
    const auto& levels = _experienceConfig->levels;
    // Levels past the end of the list go on paying the last entry's price: with ten entries, level
    // 12 reads entry 9.
    return levels[std::clamp(_playerLevel, 0, CountOf(levels) - 1)].experienceToNextLevel;
}

void PlayerExperienceStatePart::OnGameStart() {
    LevelUpAmount() = 0;
    _experienceConfig = &ServiceLocator<const PlayerExperienceConfig>::Require();
    AnnounceExperience();
    AnnounceLevel();
    // Handlers hear of level 0 first and of level 1 after it. Without a delegate the battle counts
    // as a new one. If progress is disabled, LevelUp does nothing and the level stays 0.
    if (!_isCarriedOver || !_isCarriedOver()) LevelUp(1);
}

void PlayerExperienceStatePart::AddExperience(float experience) {
    if (!CanProgress()) return;
    _playerLevelExperience += ServiceLocator<PlayerStatePart>::Require().squadData.ExperienceMultiplier() * experience;

    const int oldLevel = _playerLevel;
    SpendExperienceOnLevels();
    if (const int gained = _playerLevel - oldLevel; gained > 0) {
        AnnounceLevel();
        OnLevelsGained(gained);
    }
    AnnounceExperience();
}

void PlayerExperienceStatePart::LevelUp(int levelsToUp) {
    if (!CanProgress()) return;
    _playerLevelExperience = 0;
    _playerLevel += levelsToUp;
    AnnounceLevel();
    AnnounceExperience();
    OnLevelsGained(levelsToUp);
}

// Does not ask CanProgress, so it also works while progress is disabled.
void PlayerExperienceStatePart::SetPlayerLevelAndExperience(float experience, int level) {
    if (std::exchange(_playerLevel, level) != level) {
        AnnounceLevel();
        if (_playerLevelExperience == experience) return;
    }
    _playerLevelExperience = experience;
    AnnounceExperience();
}

bool PlayerExperienceStatePart::CanProgress() const {
    return _experienceConfig && !_experienceConfig->disableExperienceProgress;
}

// With 35 experience and prices of 10, 20 and 40, it gains two levels and keeps 5.
void PlayerExperienceStatePart::SpendExperienceOnLevels() {
    for (;;) {
        const float rest = _playerLevelExperience - ExperienceToNextLevel();
        // The rest is no smaller when the level takes nothing, and also when the sum is too large to feel the price.
        if (!(rest >= 0 && rest < _playerLevelExperience)) return;
        _playerLevelExperience = rest;
        ++_playerLevel;
    }
}

// Going from level 0 to 3 rewards min(3, 2) = 2 levels, and going from 4 to 5 rewards 1. The level
// must already be raised when this is called.
void PlayerExperienceStatePart::OnLevelsGained(int count) {
    // The first level comes free with the battle, so it earns nothing.
    if (!_experienceConfig->disableExperienceMetaProgress && _playerLevel > 1)
        RewardCharacters(std::min(count, _playerLevel - 1));
    // Counted before the event, so that its handlers already find the new choices.
    LevelUpAmount() += count;
    PlayerLevelUpEvent().Invoke();
}

void PlayerExperienceStatePart::RewardCharacters(int levelsGained) const {
    const int perLevel = ServiceLocator<const PlayerSettingsConfig>::Require().characterExperiencePerLevel;
    // Multiplied as double, since the product of two ints could overflow before Saturate gets it.
    const int experience = Saturate(static_cast<double>(levelsGained) * perLevel);
    const int slotCount = CountOf(GameMeta::GameModelHandler::RequireGameModel().CharactersGameModel.Slots());
    for (int slot = 0; slot < slotCount; ++slot)
        GameMeta::GameModelHandler::SendEvent(Ostrevan::AddCharacterRewardExperienceEvent(slot, experience));
}

void PlayerExperienceStatePart::AnnounceExperience() const {
    Shared().experienceSet.Invoke(_playerLevelExperience, ExperienceToNextLevel());
}

void PlayerExperienceStatePart::AnnounceLevel() const {
    Shared().levelSet.Invoke(_playerLevel);
}

}  // namespace GameLogic
