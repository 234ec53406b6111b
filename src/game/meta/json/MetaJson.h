#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interop/model/GameModel.h"

namespace Ostrevan {
class GameModelConfig;
class IGameModelChangeEvent;
}  // namespace Ostrevan

/// The model, its rules and its events as the saves and the backend hold them.
/// A blank text and "null" read as none. Whatever else the game could not use throws.
namespace GameMeta::MetaJson {

/// The text of an absent model.
inline constexpr const char* NO_MODEL = "null";
/// The most of a line, or of what the backend answered, that a message quotes: either may be of any length.
inline constexpr size_t MAX_LOGGED_BYTES = 1000;

[[nodiscard]] std::string Write(const Ostrevan::GameModel& model);
[[nodiscard]] std::optional<Ostrevan::GameModel> ReadModel(std::string_view json);
/// The parts that the text of a model leaves out or sets to null, which a read makes new ones.
[[nodiscard]] std::vector<std::string> MissingParts(std::string_view json);

/// Also throws for rules that break an invariant, or that the registered settings cannot serve.
[[nodiscard]] std::shared_ptr<const Ostrevan::GameModelConfig> ReadRules(std::string_view json);
/// Brings a model read from `origin` within the rules in force, with a warning for each value changed. The game has
/// played every event on a model so fitted, so a line is replayed on one too.
void FitToRules(Ostrevan::GameModel& model, std::string_view origin);

/// One line, with the event's type name.
[[nodiscard]] std::string Write(const Ostrevan::IGameModelChangeEvent& changeEvent);
[[nodiscard]] std::unique_ptr<Ostrevan::IGameModelChangeEvent> ReadEvent(std::string_view json);

}  // namespace GameMeta::MetaJson
