#pragma once

#include <string>

#include "infrastructure/localization/LocalizationId.h"

namespace Engine {
class Sprite;
}

namespace GameLogic {

/// How something that level-ups can improve appears on a card.
class IUpgradeConfig {
public:
    virtual ~IUpgradeConfig() = default;

    /// For logs and analytics.
    [[nodiscard]] virtual const std::string& ConfigName() const = 0;
    [[nodiscard]] virtual const Engine::Sprite* Icon() const = 0;
    [[nodiscard]] virtual const Infrastructure::LocalizationId& GetLocalizationId() const = 0;

    [[nodiscard]] std::string Header() const { return GetLocalizationId().GetTranslation(); }
    [[nodiscard]] std::string Description() const { return GetLocalizationId().GetDescriptionTranslation(); }
    [[nodiscard]] std::string ShortDescription() const { return GetLocalizationId().GetShortDescriptionTranslation(); }
};

}  // namespace GameLogic
