#include "infrastructure/assets/SetLoad.h"

#include "infrastructure/assets/AssetLoader.h"
#include "runtime/core/Disposable.h"

namespace Infrastructure::Internal {
namespace {

struct SetState {
    CancellationTokenSource cancellation;
    std::vector<StoredReferenceEntry> loaded;

    void Abandon() {
        cancellation.Cancel();
        if (!AssetLoader::IsInitialized()) return;
        for (const StoredReferenceEntry& entry : loaded) AssetLoader::Release(entry);
    }
};

Task<> Record(Task<bool> load, StoredReferenceEntry entry, std::shared_ptr<SetState> state) {
    if (co_await load) state->loaded.push_back(std::move(entry));
}

/// Ends when `task` does, and never fails.
Task<> WhenEnded(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        // The outcome stays in the task.
    }
}

}  // namespace

Task<> LoadSet(EntryList entries, LoadMember loadMember, CancellationToken token) {
    const auto state = std::make_shared<SetState>(SetState{CancellationTokenSource::CreateLinked({token})});
    ScopeExit abandon([&state] { state->Abandon(); });

    std::vector<Task<>> members;
    for (const IAssetReferenceEntry* listed : entries) {
        const IAssetReferenceEntry& entry = Require(listed, "asset reference entry");
        members.push_back(Record(loadMember(entry, state->cancellation.Token()), StoredReferenceEntry(entry), state));
        // So that it goes on when another member has failed the set.
        Detach(WhenEnded(members.back()));
    }

    const Task<> all = WhenAll(members);
    co_await WhenEnded(all);
    if (all.Status() != TaskStatus::Cancelled) {
        // Every usage is the caller's now, so a late cancellation must not give any back.
        state->cancellation.Dispose();
        abandon.Dismiss();
    }
    all.Result();
}

}  // namespace Infrastructure::Internal
