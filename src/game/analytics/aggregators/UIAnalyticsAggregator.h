#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "infrastructure/analytics/AnalyticsAggregator.h"

namespace Game {

/// Reports screens and windows as they come and go. A screen object counts as a window.
class UIAnalyticsAggregator final : public Infrastructure::AnalyticsAggregator {
private:
    void OnInitialize() override;

    void OnWindowShown(const std::string& id);
    void OnWindowHidden(const std::string& id);

    /// Unscaled, by the window's id.
    std::unordered_map<std::string, float> _timeOnShowed;

    REFLECT(UIAnalyticsAggregator, (AnalyticsAggregator))
};

namespace LegacyScreenExt {

/// What analytics call a screen object of that class: "LevelUp" for "LevelUpScreen".
[[nodiscard]] std::string GetId(std::string_view className);

}  // namespace LegacyScreenExt
}  // namespace Game
