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
/// the list, as ".new", and from that moment the lines that it stands for do not count. `Finish` completes such a step.
///
/// That step syncs, so a worker takes it, while the main thread goes on putting lines beside the list. So that it
/// never deletes one of those, the main thread first renames the waiting lines to ".joining", which is all that the
/// step takes in and deletes: what goes beside the list from then on starts a new ".waiting", which waits for the next
/// step. The main thread owns ".waiting", and only it appends to it and renames it.
///
/// The step stages its list only beside ".joining", an empty one where no line joins, and deletes that only after its
/// rename, since an older game's step staged its list beside none, with the waiting lines in it (see
/// `DropStagedWaiting`).
///
/// Beside them, as ".carried", may lie the carried lines that a commit of an online model staged from the game that
/// made it: they wait as those do, and come before them, and the step takes them in too. Only that commit's finish
/// writes them, under the `SyncGuard`, and no line joins them while a worker runs, so the finish of an offline commit,
/// whose model holds their events, may delete them.
namespace GameMeta::WaitingList {

inline constexpr const char* WAITING_SUFFIX = ".waiting";
inline constexpr const char* JOINING_SUFFIX = ".joining";
inline constexpr const char* CARRIED_SUFFIX = ".carried";

/// Moves the entries to the waiting lines. After a failure `entries` holds just those that are not there. On the main
/// thread.
void Drain(const CacheFile& list, std::vector<std::string>& entries);
/// Whether lines wait beside the list, or join it. An empty ".joining", which a finish that failed or was cut short
/// after its rename leaves, stands for none.
[[nodiscard]] bool HasLines(const CacheFile& list);

/// On the main thread, before a step of `Replace`: the waiting lines become the joining ones, unless lines of an
/// earlier step that failed still are. Tells whether the joining lines stand for no more than they did, so that the
/// step is to put in their place the same lines as that one; else, also for those that waited until now.
bool StartJoining(const CacheFile& list);
/// Appends the entries, which stand for the joining and carried lines, to the list, and forgets those. Empties
/// `entries`, but for those that the list cannot hold within its bound, and then throws. On a worker.
void Replace(const CacheFile& list, std::vector<std::string>& entries);
/// Forgets what waits, for a list that is not to have it. On the main thread.
void Drop(const CacheFile& list);
/// Forgets the waiting lines where the staged list holds them already, as an older game's step, which knew no joining
/// lines, staged them before it deleted them. Only a start does this, on a worker, before `Finish` and before any
/// line goes beside a list.
void DropStagedWaiting(const CacheFile& list);
/// Appends what waits and joins to the list, but for the lines past the list's bound, which an error names. Only a
/// start does this, on a worker, before any line goes beside a list: a run holds the events themselves.
void TakeIn(const CacheFile& list);

/// Does nothing unless a step is unfinished. On any thread: it touches no waiting line.
void Finish(const CacheFile& list);
[[nodiscard]] bool IsUnfinished(const CacheFile& list);

}  // namespace GameMeta::WaitingList
