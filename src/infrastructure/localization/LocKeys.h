#pragma once

/// The keys of the texts that interface code names.
namespace Infrastructure::LocKeys {

/// Must have a text in every language: it is also how we tell that a language has loaded.
inline constexpr const char* VERSION = "version";
inline constexpr const char* ATTENTION = "attention";
inline constexpr const char* SETTINGS_HEADER = "settings_header";
inline constexpr const char* BUTTON_INFO = "button_info";
inline constexpr const char* BUTTON_SWAP = "button_swap";
inline constexpr const char* BUTTON_REMOVE = "button_remove";
inline constexpr const char* BUTTON_APPLY = "button_add";
inline constexpr const char* BUTTON_REPLACE = "button_replace";
inline constexpr const char* BUTTON_BUY = "button_buy";
inline constexpr const char* BUTTON_UPGRADE = "button_upgrade";
inline constexpr const char* BUTTON_MAX_UPGRADE = "button_max_upgrade";
inline constexpr const char* BUTTON_QUICK_PLAY = "button_quick_play";
inline constexpr const char* BUTTON_RATE = "button_rate";
inline constexpr const char* LABEL_REWARD_DAY = "label_reward_day";

}  // namespace Infrastructure::LocKeys

/// The tags that texts contain and callers fill in.
namespace Infrastructure::LocTags {

inline constexpr const char* VERSION = "{version}";
inline constexpr const char* PLATFORM = "{platform}";
inline constexpr const char* NUBMER = "{number}";

}  // namespace Infrastructure::LocTags
