#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/tasks/Task.h"

namespace GameMeta {
class CacheFile;
class CacheHandle;
}  // namespace GameMeta

/// Replaces a model and empties the event lists that it covers, as one step that no crash can split.
///
/// Emptying first would lose events, and writing first would apply them twice. So the model is first written beside
/// the old one, as ".new": from that moment it counts and the lists do not. An online model's version tag goes with it,
/// written beside the stored one just before the model, with a new number for the list that the model empties: under
/// the old one the backend would take the next list for a repeat of the one that it has applied. `Finish` then empties
/// the lists and renames the tag and the model, and may be interrupted and repeated at will. **Call it before reading
/// or appending to any of these files.**
///
/// An online model knows nothing of the events that the running game played and no online list holds, such as all that
/// a device played before it first synced. So their lines, the carried lines, are staged with it, and join the lines
/// that wait beside the lists as it is finished: a restart sends them and applies them to the model, and the running
/// game, which holds the events themselves, replaces them with its own lines as it does the waiting ones.
///
/// A device that has synced sends the backend what it plays through the online list, whose lines it also writes to the
/// offline one. An offline commit keeps the lines that it empties from that list beside it, as ".folded", until an
/// online commit: so where a line of the online list is damaged, which the backend skips, or the list could not take
/// a line within its bound, the device still has the line of that event, and the online commit carries it. Where they
/// go, the length of the folded lines before them, is staged with the model, as ".folded.new", and the finish appends
/// them there: a commit writes no more than what it folds, however long the play since the last sync. It folds the
/// carried lines beside the list too, since the online ones may be only the first of them, and where the folded lines
/// cannot take all that within their bound, it stages nothing: the list keeps its lines, which a start replays.
///
/// An answer that brings no model to take the place of the online list, which the backend has applied, empties that
/// list and stores its version tag as one step too, the emptied list: the tag is written beside the stored one as
/// ".emptied", and from that moment the list counts as empty.
///
/// The tag's file also holds, as its second line, the number of the online list, by which, with the device's part, the
/// backend tells that list sent again from a new one. It changes exactly when that list is emptied, staged with the
/// tag, and where an empty list that another copy of the data folder may hold takes new play (see `OpenListToNewPlay`).
/// Its third line says how many of the list's lines have gone out under that number, 0 for a staged one, its
/// fourth the number of the device's last request, which a staged tag carries on, with that request's key, and its
/// fifth how many of the list's lines that request said had gone before it, by which the next request names it. A sixth
/// says that the list is named by the data folder's place, as each list is that this game numbers, and a seventh, where
/// the device's sendings ran out of numbers, how many times they did, each time starting again under a new part.
///
/// Each of these is called on the main thread, and does its file operations on workers, a step of `WaitingList` that
/// a failure left unfinished first: no such step touches a line that waits beside a list, so a worker may finish it.
namespace GameMeta::ModelCommit {

inline constexpr const char* BACKUP_SUFFIX = ".bak";
inline constexpr const char* EMPTIED_LIST_SUFFIX = ".emptied";
inline constexpr const char* FOLDED_SUFFIX = ".folded";

/// The highest number that a sending may carry: a backend may well keep it as a signed 64-bit number. After it, or
/// after a backend names it as its highest, the device's sendings go under a new part of its lists' names, which the
/// backend takes for a new device, from 1.
inline constexpr uint64_t LAST_SENDING = std::numeric_limits<int64_t>::max();

/// Gives the carried lines of the running game, in their order, when an online commit is about to stage them. Among
/// them go `missed`, lines of events that the game holds and the backend did not get: it carries them first, unless
/// they are among its own. It throws when the game cannot have its model replaced yet, and the commit then fails before
/// it writes anything.
using CarriedLinesSource = std::function<std::vector<std::string>(const std::vector<std::string>& missed)>;

// After a failure the save is as it was.

/// A model that holds every event of the offline list. Tells whether it is staged: a synced device's is not where the
/// folded lines cannot take the list's within their bound, and the save then stays as it is.
Task<bool> CommitOffline(std::string json);
/// A model that takes the place of the online list and of the whole offline save, whose model is kept as ".bak", and
/// the version tag that names it, which replaces the stored one, with a new number for the list; none leaves no tag
/// to send. An empty source stands
/// for no running game, which carries `missed` alone.
Task<> CommitOnline(std::string json, std::optional<std::string> etag, const CarriedLinesSource& carriedLines,
                    const std::vector<std::string>& missed = {});

/// The emptied list, for an answer without a model, with the offline save staying as it is: empties the online list,
/// and replaces the stored version tag as `CommitOnline` does.
Task<> CommitEmptiedList(std::optional<std::string> etag);

/// The device's sending before the one that a request makes, which raised the count that the request gives.
struct PreviousSending {
    /// Its number and key, as its request named them.
    std::string name;
    /// How many of the list's first lines its request said had gone before it.
    size_t sentBefore = 0;
};

/// What the next request sends.
struct ListToSend {
    /// The version tag to send back; none for none.
    std::optional<std::string> etag;
    /// Random: no other list of the device has it.
    std::string listNumber;
    /// Whether the device's part of the list's name is of the data folder's place wherever it runs, as for every list
    /// that this game numbered, or, for one that an earlier version numbered, as it named it.
    bool isNamedByPlace = false;
    /// How many times the device's sendings ran out of numbers: the device's part is of this round too, where it is not
    /// the first.
    uint64_t sendingRound = 0;
    /// How many of the list's first lines the device had put in a request under its number before this one.
    size_t sentBefore = 0;
    /// Its number, higher than that of any earlier request of its round that the saves know of, whatever its list, a
    /// dot, and a random key of its own.
    std::string sending;
    /// None where the count is the one that a refusal put back, as then no request has raised it, and for a save of an
    /// older game.
    std::optional<PreviousSending> previousSending;
    /// The whole lines of the online list, as stored.
    std::string lines;
};

/// Reads them, after `FinishAsync`, on a worker, and stores before the request goes how many lines of the list have
/// been sent under its number, this sending's included, and this sending's number and key with the count before it,
/// with a number for the list where the saves have none, as those of an older game.
Task<ListToSend> TakeListToSend();
/// For a sending that the backend refused as older than `highest`, which it took from this device, as after a copy of
/// the data folder was put back by hand: the next sending comes after it, and counts as sent before it no more of the
/// list's lines than the refused one did, `sentBefore`, since the backend took none of them, and names no sending
/// before it.
Task<> GoOnFromSending(uint64_t highest, size_t sentBefore);
/// Empties the stored version tag, so that the backend sends its whole model, and keeps the list's number.
Task<> DropVersionTag();

/// Whether the online list may take the lines of new play: only where no other copy of the data folder can send it
/// under the same name, since a backend takes a line that is byte for byte one that it had under that name for a
/// repeat, and skips it. So it may where this run numbered it, or where it is named by a place of this machine, which
/// a copy restored on another one does not share; not where an earlier version named it, nor, on a host that gives no
/// identifier of the machine, where a run before this one numbered it. Such a list goes as it stands until an answer
/// empties it, and new play reaches the backend through the lines that the commit of that answer carries, or that
/// the offline save keeps; an empty one, which has no line that a backend could repeat, is numbered anew at once.
/// `isPlaceOfThisMachine` tells whether the data folder's place is told by the machine's identifier. Once a run has
/// had `true`, it has it until it ends.
Task<bool> OpenListToNewPlay(bool isPlaceOfThisMachine);
/// After `FinishAsync`, whether the online list takes the lines of new play in this run, as `OpenListToNewPlay` tells:
/// where it does not, the offline save alone holds what this run, and each run before it that found the list so,
/// played.
Task<bool> IsListTakingNewPlay(bool isPlaceOfThisMachine);

/// Does nothing unless a commit, or a step of `WaitingList`, is unfinished.
Task<> FinishAsync();
/// The same on the calling thread, which it blocks: for the last frame, which no frame follows.
void Finish();
/// Whether `FinishAsync` has something to do.
[[nodiscard]] bool IsUnfinished();
/// Whether the offline list and the carried lines beside it hold more than three quarters of the bound, past which an
/// offline commit folds them whatever the folded lines can take. It reads the lengths of the files alone.
[[nodiscard]] bool IsOfflineListNearItsBound();

/// For a start, after `FinishAsync`, before any line goes beside a list: the lines that waited beside the lists, which
/// no model holds, join them.
Task<> TakeInWaitingLines();

/// Every file that the saves of `cache`'s kind may hold but the copies of damaged ones and the ".tmp" of each, which
/// `CacheFile` looks after: the kind's own and those that the steps here and of `WaitingList` put beside them.
[[nodiscard]] std::vector<CacheFile> AllFiles(const CacheHandle& cache);

}  // namespace GameMeta::ModelCommit
