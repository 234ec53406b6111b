#pragma once

#include "engine/scene/Asset.h"
#include "game/config/common/IUpgradeConfig.h"
#include "infrastructure/localization/LocalizationId.h"

namespace GameLogic {

/// The face of an upgrade that the whole squad gets. What it changes is in the rows that name it.
struct SquadUpgradeConfig final : Engine::Asset, IUpgradeConfig {
    Infrastructure::LocalizationId localizationId;
    const Engine::Sprite* icon = nullptr;

    [[nodiscard]] const std::string& ConfigName() const override { return Name(); }
    [[nodiscard]] const Engine::Sprite* Icon() const override { return icon; }
    [[nodiscard]] const Infrastructure::LocalizationId& GetLocalizationId() const override { return localizationId; }

    REFLECT(SquadUpgradeConfig, (Engine::Asset), localizationId, icon)
};

}  // namespace GameLogic
