#include "game/meta/cache/ModelCommit.h"

#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/WaitingList.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta::ModelCommit {
namespace {

struct Save {
    explicit Save(const CacheHandle& cache)
        : model(cache.GetFile(CacheType::Model)),
          staged(model.Beside(STAGED_SUFFIX)),
          list(cache.GetFile(CacheType::List)) {}

    CacheFile model;
    CacheFile staged;
    CacheFile list;
};

/// All that a commit touches, in a form that can go to a worker.
struct Saves {
    Save offline{CacheHandler<OfflineCache>::GetCacheHandler()};
    Save online{CacheHandler<OnlineCache>::GetCacheHandler()};

    [[nodiscard]] bool IsUnfinished() const {
        return offline.staged.Exists() || online.staged.Exists() || WaitingList::IsUnfinished(offline.list) ||
               WaitingList::IsUnfinished(online.list);
    }

    // Where both are unfinished the online one is the later, because an offline commit finishes all before it. Lines
    // that waited are taken in before either: a commit is started only once they are.
    void Finish() const {
        WaitingList::Finish(offline.list);
        WaitingList::Finish(online.list);
        if (offline.staged.Exists()) {
            offline.list.Clear();
            offline.staged.MoveTo(offline.model);
        }
        if (online.staged.Exists()) {
            online.list.Clear();
            RetireOfflineSave();
            online.staged.MoveTo(online.model);
        }
    }

    void RetireOfflineSave() const {
        if (!offline.model.ReadStored().value_or("").empty()) offline.model.MoveTo(offline.model.Beside(BACKUP_SUFFIX));
        offline.model.Clear();
        offline.list.Clear();
    }
};

}  // namespace

Task<> CommitOffline(std::string json) {
    return RunInBackground([saves = Saves(), json = std::move(json)] {
        saves.Finish();
        saves.offline.staged.Write(json);
    });
}

Task<> CommitOnline(std::string json) {
    return RunInBackground([saves = Saves(), json = std::move(json)] { saves.online.staged.Write(json); });
}

void Finish() {
    Saves().Finish();
}

Task<> FinishAsync() {
    const Saves saves;
    if (!saves.IsUnfinished()) return {};
    return RunInBackground([saves] { saves.Finish(); });
}

Task<> TakeInWaitingLines() {
    const Saves saves;
    if (!WaitingList::HasLines(saves.offline.list) && !WaitingList::HasLines(saves.online.list)) return {};
    return RunInBackground([saves] {
        WaitingList::TakeIn(saves.online.list);
        WaitingList::TakeIn(saves.offline.list);
    });
}

}  // namespace GameMeta::ModelCommit
