#pragma once

#include <memory>
#include <vector>

#include "game/battle/tags/TagsConfigData.h"
#include "game/config/common/RewardConfig.h"
#include "infrastructure/audio/records/AudioEventTriggerArgs.h"
#include "infrastructure/localization/LocalizationId.h"
#include "runtime/core/Exception.h"

namespace GameLogic {

struct InteractionObjectGeneratorConfig;
struct LevelConfig;
struct LocationConfig;
struct MobCharacterConfig;
struct MobGeneratorConfig;
struct PlayerExperienceConfig;
struct SoundConfig;

/// Something that must be done to win a step.
struct ICompeteLevelCondition {
    virtual ~ICompeteLevelCondition() = default;
};

struct TimeCompleteLevelCondition final : ICompeteLevelCondition {
    /// The seconds to last.
    int time = 0;

    REFLECT(TimeCompleteLevelCondition, (ICompeteLevelCondition), time)
};

struct DestroyMobCompleteLevelCondition final : ICompeteLevelCondition {
    const MobCharacterConfig* config = nullptr;
    int count = 0;

    REFLECT(DestroyMobCompleteLevelCondition, (ICompeteLevelCondition), config, count)
};

struct LevelConfigData {
    static constexpr float MUSIC_FADE = 2;

    Infrastructure::LocalizationId localizationId;
    bool showPlayerBar = true;
    /// The length that the time bar shows and over which objects are spread. It wins nothing by itself.
    bool disableWinTime = false;
    float winTime = 300;
    TagsConfigData startTags;
    /// All must be met. A step without any is never won by play.
    std::vector<std::shared_ptr<const ICompeteLevelCondition>> competeLevelConditions;
    std::vector<GameMeta::RewardContainer> winRewards;
    std::vector<GameMeta::RewardContainer> firstWinRewards;

    const LocationConfig* location = nullptr;
    const PlayerExperienceConfig* playerExperienceConfig = nullptr;
    const MobGeneratorConfig* mobGeneratorConfig = nullptr;
    const InteractionObjectGeneratorConfig* interactionObjectGeneratorConfig = nullptr;
    const SoundConfig* soundConfig = nullptr;
    Infrastructure::AudioEventTriggerArgs music{
        .id = std::string(Infrastructure::AudioEventType::MUSIC_LOCATION_DEFAULT),
        .loop = true,
        .fadeIn = MUSIC_FADE,
        .fadeOut = MUSIC_FADE};
    /// Null for the last step.
    const LevelConfig* nextLevelStep = nullptr;

    [[nodiscard]] bool ShowNoRewards() const { return nextLevelStep != nullptr; }

    /// Refuses a negative `winTime`: the time bar would run backwards.
    void OnAfterDeserialize() const {
        if (!(winTime >= 0)) throw InvalidValueException(".winTime", "It must be 0 or more.");
    }

    REFLECT(LevelConfigData, (), localizationId, showPlayerBar, disableWinTime, winTime, startTags,
            competeLevelConditions, winRewards, firstWinRewards, location, playerExperienceConfig, mobGeneratorConfig,
            interactionObjectGeneratorConfig, soundConfig, music, nextLevelStep)
};

/// A level, or one step of it: what one battle world plays.
struct LevelConfig final : Engine::Asset, IIdentifiableConfig {
    int id = 0;
    LevelConfigData levelData;

    [[nodiscard]] int Id() const override { return id; }
    void SetId(int newId) override { id = newId; }

    REFLECT(LevelConfig, (Engine::Asset), id, levelData)
};

}  // namespace GameLogic
