#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "interop/model/GameModel.h"
#include "runtime/tasks/Task.h"

namespace Ostrevan {
class GameModelConfig;
class IGameModelChangeEvent;
}  // namespace Ostrevan

/// Reads the saves at a start-up, whatever state a crash or a bad disk has left them in.
///
/// Damaged content is logged and never stops the start; a damaged model is kept under its name plus ".bad", as is a
/// copy of one that lacks a part, and a value that the rules cannot serve is fitted to them. So is anything that stands
/// in a file's place and that no read could take (see `CacheFile`). A file that cannot be read for now, as when the
/// disk fails, fails the task instead, since it may hold sound progress that must not be replaced.
namespace GameMeta::SavedProgress {

/// Completes what the last run was writing. It comes before any other read.
Task<> Recover();

struct StartingModel {
    /// None for a new player.
    std::optional<Ostrevan::GameModel> model;
    bool isOffline = false;
};

// These two need the rules in force, to which they fit what they read, with a warning for each value changed.

/// The offline model, or else that of the last sync.
Task<StartingModel> ReadStartingModel();
Task<std::optional<Ostrevan::GameModel>> ReadOnlineModel();
/// Whether the device has synced: the online list then builds on that model, whichever model the start took.
Task<bool> HasOnlineModel();
/// The rules that the backend sent last; null when there are none that this game can use.
Task<std::shared_ptr<const Ostrevan::GameModelConfig>> ReadRules();

/// Applies the offline list, and tells whether it had any line. `model` must outlive the task.
Task<bool> ApplyCachedEvents(Ostrevan::GameModel& model);

/// `TryExecute` that leaves the model as it was when the event throws.
bool TryApply(const Ostrevan::IGameModelChangeEvent& changeEvent, Ostrevan::GameModel& model);

}  // namespace GameMeta::SavedProgress
