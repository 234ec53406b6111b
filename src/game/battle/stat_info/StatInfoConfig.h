#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "game/battle/stats/StatGroupDataCopy.h"
#include "generic/collections/EnumArray.h"
#include "infrastructure/localization/LocalizationId.h"

namespace GameLogic {

struct StatInfoElement {
    /// The content key of a sprite, or empty. Whoever shows it loads it, so that a battle needs no renderer.
    std::string statIcon;
    Infrastructure::LocalizationId statLocalizationId;

    [[nodiscard]] bool HasInfo() const { return !statIcon.empty() && statLocalizationId.HasTranslation(); }

    REFLECT(StatInfoElement, (), statIcon, statLocalizationId)
};

/// One row of a list of stats in a menu.
struct StatInfoData {
    StatType statType{};
    /// Belongs to the config.
    const StatInfoElement* info = nullptr;
    float value = 0;
    /// What the upgrade on offer would add to the value.
    float delta = 0;

    bool operator==(const StatInfoData&) const = default;
};

/// The icon and the name of every stat.
struct StatInfoConfig final : Engine::Asset {
    Tessaply::EnumArray<StatType, StatInfoElement> statsInfo;

    StatInfoConfig() { statsInfo.Fill(); }

    /// As `ServiceLocator<const StatInfoConfig>`.
    void RegisterAsService() const;
    void UnRegisterAsService() const;

    /// A row for each stat of `T`, by ascending number.
    template <StatEnum T>
    [[nodiscard]] std::vector<StatInfoData> CollectStats(const StatGroupDataCopy<T>& infoData,
                                                         const StatGroupDataCopy<T>* upgradeDelta = nullptr) const {
        std::vector<StatInfoData> rows;
        rows.reserve(infoData.Count());
        for (int i = 0; i < infoData.Count(); ++i) {
            const auto [statType, modifier] = infoData.Item(i);
            const ModifiableValue change = upgradeDelta ? upgradeDelta->Item(i).second : ModifiableValue();
            rows.push_back(RowOf(static_cast<StatType>(statType), modifier, change));
        }
        return rows;
    }

    REFLECT(StatInfoConfig, (Engine::Asset), statsInfo)

private:
    [[nodiscard]] StatInfoData RowOf(StatType statType, ModifiableValue modifier, ModifiableValue change) const;
};

}  // namespace GameLogic
