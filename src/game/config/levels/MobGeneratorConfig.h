#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/characters/Character.h"
#include "game/battle/characters/MobCharacterConfig.h"
#include "generic/generators/GenerationConfig.h"

namespace GameLogic {

struct MobGenerationElement {
    const MobCharacterConfig* mob = nullptr;
    int count = 0;
    /// Of each mob.
    int generationPointsPrice = 0;
    OutOfBoundsBhv outOfBoundsBhv = OutOfBoundsBhv::Destroy;

    REFLECT(MobGenerationElement, (), mob, count, generationPointsPrice, outOfBoundsBhv)
};

/// Mobs that are bought together.
struct MobGroupConfig {
    /// For the log.
    std::string GroupId;
    std::vector<MobGenerationElement> Elements;

    [[nodiscard]] int GetTotalGenerationPointsPrice() const {
        int total = 0;
        for (const MobGenerationElement& element : Elements) total += element.count * element.generationPointsPrice;
        return total;
    }

    REFLECT(MobGroupConfig, (), GroupId, Elements)
};

struct MobRow final : Generic::GenerationRow<MobGroupConfig> {
    MobGroupConfig generationItem;

    [[nodiscard]] const MobGroupConfig& GenerationItem() const override { return generationItem; }

    REFLECT(MobRow, (GenerationRow), generationItem)
};

struct MobGenerationListConfig final : Generic::GenerationConfig<MobRow, MobGroupConfig> {
    REFLECT(MobGenerationListConfig, (GenerationConfig))
};

/// A mob gives its price back when it is gone, so the points bound the strength of those alive, not their stream.
struct GeneratorSettings {
    int maxMobsCount = 100;
    float spawnPeriod = 1;
    int startGenerationPoints = 0;
    int addGenerationPoints = 0;
    /// 0 adds them in every tick.
    float addGenerationPointsInterval = 0;

    REFLECT(GeneratorSettings, (), maxMobsCount, spawnPeriod, startGenerationPoints, addGenerationPoints,
            addGenerationPointsInterval)
};

class IGeneratorAction {
public:
    virtual ~IGeneratorAction() = default;

    virtual void Run() const = 0;
};

/// A turn in the course of a level.
struct GeneratorEvent {
    /// In seconds from the start.
    float beginTime = 0;
    /// Marks it on the time bar.
    const Engine::Sprite* timeBarIcon = nullptr;
    std::vector<std::shared_ptr<const IGeneratorAction>> actions;

    REFLECT(GeneratorEvent, (), beginTime, timeBarIcon, actions)
};

/// The waves of a level.
struct MobGeneratorConfig final : Engine::Asset {
    /// Mobs appear on this ring around the squad's centre.
    float minSpawnRadius = 50;
    float maxSpawnRadius = 60;
    /// Beyond it a mob is out of bounds.
    float respawnMobRadius = 85;
    const MobGenerationListConfig* mobGenerationList = nullptr;
    GeneratorSettings generatorSettings;
    std::vector<GeneratorEvent> events;

    REFLECT(MobGeneratorConfig, (Engine::Asset), minSpawnRadius, maxSpawnRadius, respawnMobRadius, mobGenerationList,
            generatorSettings, events)
};

}  // namespace GameLogic
