#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "game/config/common/IIdentifiableConfig.h"
#include "interop/model/ProgressLineData.h"
#include "interop/rules/Reward.h"

namespace Engine {
class Sprite;
}

namespace GameMeta {

enum class ResourceType { Currency, Material };
REFLECT_ENUM(ResourceType, Currency, Material)

/// Something that the player collects and spends.
struct ResourceConfig : Engine::Asset, GameLogic::IIdentifiableConfig {
    int id = 0;
    /// Its place in the rules in force, written by `GameMetaSettingsConfig::SetupIndexes`.
    mutable int resourceIndex = Ostrevan::NO_INDEX;
    const Engine::Sprite* icon = nullptr;

    [[nodiscard]] int Id() const final { return id; }
    void SetId(int newId) final { id = newId; }
    [[nodiscard]] virtual ResourceType GetResourceType() const = 0;
    [[nodiscard]] Ostrevan::ResourceId GetResourceId() const { return {resourceIndex, id}; }

    REFLECT(ResourceConfig, (Engine::Asset), id, icon)
};

struct CurrencyConfig final : ResourceConfig {
    [[nodiscard]] ResourceType GetResourceType() const override { return ResourceType::Currency; }

    REFLECT(CurrencyConfig, (ResourceConfig))
};

struct MaterialConfig final : ResourceConfig {
    [[nodiscard]] ResourceType GetResourceType() const override { return ResourceType::Material; }

    REFLECT(MaterialConfig, (ResourceConfig))
};

struct ResourceCost {
    const ResourceConfig* config = nullptr;
    int costCount = 0;

    [[nodiscard]] Ostrevan::ResourceCost CreateCurrencyCost() const;

    REFLECT(ResourceCost, (), config, costCount)
};

/// A price. What is free has an empty list.
struct ResourceCostList {
    std::vector<ResourceCost> resources;

    [[nodiscard]] Ostrevan::ComplexResourceCost GetCosts() const;

    /// Refuses what the rules would get wrong: a count below 1 can never be paid, and a resource that is named twice is
    /// tested for each cost alone.
    void OnAfterDeserialize() const;
    REFLECT(ResourceCostList, (), resources)
};

}  // namespace GameMeta
