#include "game/meta/cache/WaitingList.h"

#include <algorithm>
#include <optional>

#include "game/meta/cache/CacheFile.h"

namespace GameMeta::WaitingList {
namespace {

CacheFile Waiting(const CacheFile& list) {
    return list.Beside(WAITING_SUFFIX);
}

CacheFile Joining(const CacheFile& list) {
    return list.Beside(JOINING_SUFFIX);
}

CacheFile Carried(const CacheFile& list) {
    return list.Beside(CARRIED_SUFFIX);
}

CacheFile Staged(const CacheFile& list) {
    return list.Beside(CacheFile::STAGED_SUFFIX);
}

/// What a start would join the waiting lines to: the staged list once a step has staged it, else the list with the
/// lines that join it and the carried ones. A step may run on a worker meanwhile, so these are looked at against its
/// order: the joining and carried lines before the staged list, and that before the list. Wherever the step stands,
/// what it takes in is then in one of them, since it stages the longer list before it takes either away, and takes
/// the staged one away only by its rename over the list.
size_t JoinedLength(const CacheFile& list) {
    const size_t apart = Joining(list).Length() + Carried(list).Length();
    const size_t staged = Staged(list).Length();
    return std::max(staged, list.Length() + apart);
}

/// Stages the longer list beside the joining lines, which an empty file stands for where none join: a staged list
/// beside none is an older game's, whose waiting lines it holds. On a worker, which the main thread leaves these files
/// to while the step runs, or at a start.
void Stage(const CacheFile& list, std::string_view whole) {
    if (!Joining(list).Exists()) Joining(list).Clear();
    Staged(list).WriteStored(whole);
}

}  // namespace

void Drain(const CacheFile& list, std::vector<std::string>& entries) {
    // A start joins them to the list, which may hold no more than its bound then either.
    if (!entries.empty()) Waiting(list).DrainInto(entries, JoinedLength(list));
}

bool HasLines(const CacheFile& list) {
    return Waiting(list).Exists() || Joining(list).Length() > 0 || Carried(list).Exists();
}

bool StartJoining(const CacheFile& list) {
    if (Joining(list).Length() > 0) return true;
    // Unsynced: a power cut that undoes it leaves the lines waiting, and the step's own renames sync the folder.
    if (Waiting(list).Exists()) Waiting(list).MoveUnsynced(Joining(list));
    return false;
}

void Replace(const CacheFile& list, std::vector<std::string>& entries) {
    std::string whole = list.ReadWholeLines();
    size_t fitting = 0;
    for (; fitting < entries.size(); ++fitting) {
        const std::string line = list.Encrypt(entries[fitting]) + '\n';
        if (whole.size() + line.size() > list.MaxLength()) break;
        whole += line;
    }
    Stage(list, whole);
    // From here on they are in the list, even if the rest fails.
    entries.erase(entries.begin(), entries.begin() + ptrdiff_t(fitting));
    Finish(list);
    // Those past the bound stay with the caller, and this names the failure.
    if (!entries.empty()) list.DrainInto(entries);
}

void Drop(const CacheFile& list) {
    Waiting(list).Delete();
    Joining(list).Delete();
    Carried(list).Delete();
}

void DropStagedWaiting(const CacheFile& list) {
    if (Joining(list).Exists() || !Waiting(list).Exists()) return;
    const std::optional<std::string> staged = Staged(list).ReadStored();
    // Or one of the game before this one, which deleted the joining lines before its rename. What went beside the list
    // during its step is of events that were still queued, numbered after the applied ones whose lines end the staged
    // list, so it never ends it.
    if (staged && staged->ends_with(Waiting(list).ReadWholeLines())) Waiting(list).Delete();
}

void TakeIn(const CacheFile& list) {
    // An empty one, which a kill after a finish's rename leaves, stands for no line.
    if (!IsUnfinished(list) && Joining(list).Exists() && Joining(list).Length() == 0) Joining(list).Delete();
    // Twice where a step was cut short after the waiting lines began to join: those that waited after them come last.
    while (HasLines(list)) {
        StartJoining(list);
        Stage(list, list.KeepFitting(list.ReadWholeLines() + Carried(list).ReadWholeLines() +
                                     Joining(list).ReadWholeLines()));
        Finish(list);
    }
}

void Finish(const CacheFile& list) {
    if (!IsUnfinished(list)) return;
    // Emptied, and deleted only once the list is in place, so that a kill in between leaves this staged list beside it.
    if (Joining(list).Length() > 0) Joining(list).WriteStoredAfter(0, "");
    Carried(list).Delete();
    Staged(list).MoveTo(list);
    Joining(list).Delete();
}

bool IsUnfinished(const CacheFile& list) {
    return Staged(list).Exists();
}

}  // namespace GameMeta::WaitingList
