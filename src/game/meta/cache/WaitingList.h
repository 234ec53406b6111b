#pragma once

#include <string>
#include <vector>

namespace GameMeta {
class CacheFile;
}

/// Keeps the lines of events that came while a flush or a sign-in may still empty their event list: beside the list,
/// as ".waiting", in the list's own form, where no commit touches them.
///
/// The next start appends them to the list. A run that still holds those events writes their lines to the list itself,
/// and the waiting ones must go in the same step, which no crash can split: so the longer list is first staged beside
/// the list, as ".new", and from that moment the waiting lines do not count. `Finish` completes such a step.
///
/// The main thread owns these files: it puts lines beside the lists while a flush's worker may be writing the saves, so
/// every call here is made on the main thread too. A worker that finished a step left unfinished by a failure could
/// delete a line put beside the list since, which no list has yet.
///
/// Beside them, as ".carried", may lie the carried lines that a commit of an online model staged from the game that
/// made it: they wait as those do, and come before them. Only that commit's finish writes them, under the `SyncGuard`,
/// and no line joins them while a worker runs, so the finish of an offline commit, whose model holds their events, may
/// delete them on a worker.
namespace GameMeta::WaitingList {

inline constexpr const char* WAITING_SUFFIX = ".waiting";
inline constexpr const char* CARRIED_SUFFIX = ".carried";

/// Moves the entries to the waiting lines. After a failure `entries` holds just those that are not there.
void Drain(const CacheFile& list, std::vector<std::string>& entries);
[[nodiscard]] bool HasLines(const CacheFile& list);

/// Appends the entries, which stand for all that waits, to the list, and forgets what waits. Empties `entries`, but for
/// those that the list cannot hold within its bound, and then throws.
void Replace(const CacheFile& list, std::vector<std::string>& entries);
/// Forgets what waits, for a list that is not to have it.
void Drop(const CacheFile& list);
/// Appends what waits to the list, but for the lines past the list's bound, which an error names. Only a start does
/// this: a run holds the events themselves.
void TakeIn(const CacheFile& list);

/// Does nothing unless a step is unfinished.
void Finish(const CacheFile& list);
[[nodiscard]] bool IsUnfinished(const CacheFile& list);

}  // namespace GameMeta::WaitingList
