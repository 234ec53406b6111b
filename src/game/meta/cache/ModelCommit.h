#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/tasks/Task.h"

/// Replaces a model and empties the event lists that it covers, as one step that no crash can split.
///
/// Emptying first would lose events, and writing first would apply them twice. So the model is first written beside
/// the old one, as ".new": from that moment it counts and the lists do not. An online model's version tag goes with it,
/// written beside the stored one just before the model: under the old tag the backend would take the next list for a
/// repeat of the one that it has applied. `Finish` then empties the lists and renames the tag and the model, and may be
/// interrupted and repeated at will. **Call it before reading or appending to any of these files.**
///
/// An online model knows nothing of the events that the running game played and no online list holds, such as all that
/// a device played before it first synced. So their lines, the carried lines, are staged with it, and join the lines
/// that wait beside the lists as it is finished: a restart sends them and applies them to the model, and the running
/// game, which holds the events themselves, replaces them with its own lines as it does the waiting ones.
///
/// An answer that brings no model to take the place of the online list, which the backend has applied, empties that
/// list and stores its version tag as one step too: the tag is written beside the stored one as ".emptied", and from
/// that moment the list counts as empty. Under the old tag the backend would take a list that begins as the one that
/// it applied for that list sent again.
///
/// Each of these is called on the main thread, where a step of `WaitingList` is finished before anything else: see
/// there why no worker may.
namespace GameMeta::ModelCommit {

/// For the staged model, and for the tag and the carried lines that are staged with it.
inline constexpr const char* STAGED_SUFFIX = ".new";
inline constexpr const char* BACKUP_SUFFIX = ".bak";
inline constexpr const char* EMPTIED_LIST_SUFFIX = ".emptied";

/// Gives the carried lines of the running game, in their order, when an online commit is about to stage them. It throws
/// when the game cannot have its model replaced yet, and the commit then fails before it writes anything.
using CarriedLinesSource = std::function<std::vector<std::string>()>;

// After a failure the save is as it was.

/// A model that holds every event of the offline list.
Task<> CommitOffline(std::string json);
/// A model that takes the place of the online list and of the whole offline save, whose model is kept as ".bak", and
/// the version tag that names it, which replaces the stored one; none leaves no tag to send. An empty source stands
/// for no running game, which has no lines to carry.
Task<> CommitOnline(std::string json, std::optional<std::string> etag, const CarriedLinesSource& carriedLines);

/// For an answer without a model, with the offline save staying as it is: empties the online list, and replaces the
/// stored version tag as `CommitOnline` does.
Task<> CommitSentList(std::optional<std::string> etag);

/// Does nothing unless a commit is unfinished.
void Finish();
Task<> FinishAsync();

/// For a start, after `FinishAsync`: the lines that waited beside the lists, which no model holds, join them.
void TakeInWaitingLines();

}  // namespace GameMeta::ModelCommit
