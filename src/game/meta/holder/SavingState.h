#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Event.h"
#include "runtime/io/File.h"

/// Whether what the player does can be kept for now, for whoever tells the player: the progress, which the saves write,
/// and the settings, which the preferences write. Each notes here, on the main thread, how its writes go; while the
/// disk refuses them the game plays on, and what is played or set lives in memory only, so a kill or a restart would
/// lose it.
namespace GameMeta::SavingState {

struct Refusal {
    /// False where only the settings are refused.
    bool isProgress = true;
    WriteRefusal why;

    bool operator==(const Refusal&) const = default;
};

/// None until a write is refused, and again once the saves and the preferences both take writes. The saves' refusal
/// where both are refused.
[[nodiscard]] const std::optional<Refusal>& Current();
[[nodiscard]] inline bool IsRefused() {
    return Current().has_value();
}
/// Raised only when `Current` changes.
[[nodiscard]] Event<>& Changed();

/// What the player is told of why the disk refuses, in the present language: the text whose key is `prefix` followed by
/// the cause ("_no_space", "_not_permitted", "_not_readable", "_in_the_way" or "_unknown"), with the place that it
/// names for "{where}".
[[nodiscard]] std::string Told(std::string_view prefix, const WriteRefusal& why);

/// For the saves alone: how their last write went, null where it went through.
void NoteSaves(const std::exception_ptr& failure);

}  // namespace GameMeta::SavingState
