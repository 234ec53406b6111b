#include "game/meta/cache/WaitingList.h"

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

}  // namespace

void Drain(const CacheFile& list, std::vector<std::string>& entries) {
    // A start joins them to the list, which may hold no more than its bound then either.
    if (!entries.empty()) {
        Waiting(list).DrainInto(entries, list.Length() + Carried(list).Length() + Joining(list).Length());
    }
}

bool HasLines(const CacheFile& list) {
    return Waiting(list).Exists() || Joining(list).Exists() || Carried(list).Exists();
}

bool StartJoining(const CacheFile& list) {
    if (Joining(list).Exists() || !Waiting(list).Exists()) return Joining(list).Exists();
    // Unsynced: a power cut that undoes it leaves the lines waiting, and the step's own renames sync the folder.
    Waiting(list).MoveUnsynced(Joining(list));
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
    Staged(list).WriteStored(whole);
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

void TakeIn(const CacheFile& list) {
    // Twice where a step was cut short after the waiting lines began to join: those that waited after them come last.
    while (HasLines(list)) {
        StartJoining(list);
        Staged(list).WriteStored(
            list.KeepFitting(list.ReadWholeLines() + Carried(list).ReadWholeLines() + Joining(list).ReadWholeLines()));
        Finish(list);
    }
}

void Finish(const CacheFile& list) {
    if (!IsUnfinished(list)) return;
    Joining(list).Delete();
    Carried(list).Delete();
    Staged(list).MoveTo(list);
}

bool IsUnfinished(const CacheFile& list) {
    return Staged(list).Exists();
}

}  // namespace GameMeta::WaitingList
