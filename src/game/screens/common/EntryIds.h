#pragma once

#include "infrastructure/ui/layouts/UILayerLayout.h"

/// The ids of the interface's content entries. Each kind has its own range of them.
namespace GameUI {

namespace LayerType = Infrastructure::RootLayerType;

namespace ScreenType {
inline constexpr const char* EXAMPLE = "Example";
inline constexpr const char* LOADING = "Loading";
inline constexpr const char* HUD = "HUD";
inline constexpr const char* MAIN_MENU = "MainMenu";
}  // namespace ScreenType

namespace WindowType {
inline constexpr const char* EXAMPLE = "Example";
inline constexpr const char* SETTINGS = "Settings";
inline constexpr const char* SQUAD_SELECTION = "SquadSelection";
inline constexpr const char* LOCATION = "Location";
inline constexpr const char* SPELL = "Spell";
inline constexpr const char* DAILY_REWARD = "DailyReward";
inline constexpr const char* SHOP_BETWEEN_STEPS = "ShopBetweenSteps";
}  // namespace WindowType

namespace TabType {
inline constexpr const char* SQUAD = "Squad";
inline constexpr const char* LEVEL_MAP = "LevelMap";
inline constexpr const char* SPELLS = "Spells";
}  // namespace TabType

namespace PopupType {
inline constexpr const char* EXAMPLE = "Example";
inline constexpr const char* CONTEXT_DIALOG = "ContextDialog";
}  // namespace PopupType

}  // namespace GameUI
