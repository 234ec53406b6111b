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
          list(cache.GetFile(CacheType::List)),
          etag(cache.GetFile(CacheType::Etag)),
          stagedEtag(etag.Beside(STAGED_SUFFIX)) {}

    CacheFile model;
    CacheFile staged;
    CacheFile list;
    CacheFile etag;
    /// Counts only beside a staged model. Each online commit writes it before the model, so one that is left over from
    /// a commit that never staged its model is overwritten before it could count.
    CacheFile stagedEtag;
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
            // Where a commit of the older form left none, the tag that is stored stays.
            if (online.stagedEtag.Exists()) online.stagedEtag.MoveTo(online.etag);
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

Task<> CommitOnline(std::string json, std::optional<std::string> etag) {
    return RunInBackground([saves = Saves(), json = std::move(json), etag = std::move(etag)] {
        const CacheFile& stagedEtag = saves.online.stagedEtag;
        stagedEtag.WriteStored(etag ? stagedEtag.Encrypt(*etag) : "");
        saves.online.staged.Write(json);
    });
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
