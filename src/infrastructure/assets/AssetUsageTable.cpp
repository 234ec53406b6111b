/*
 * Lets requests for one key share a container, which holds the load and the number of its users.
 * `Load` joins the container it finds or adds a new one, and both ways lead through `Use`, which
 * counts the request, waits, and decides whether the usage is kept. `GiveBack` is the counterpart:
 * at zero it takes the container out and disposes it, which cancels whoever still waits.
 */
#include "infrastructure/assets/AssetUsageTable.h"

#include "runtime/core/Disposable.h"

namespace Infrastructure {

Task<std::optional<AssetList>> AssetUsageTable::Load(std::string key, StartLoad start, CancellationToken token) {
    // Keeps the table alive while the request is suspended, even if its owner has let go.
    const auto self = shared_from_this();
    if (_isClosed) throw ObjectDisposedException("AssetManagementSystem");

    while (const auto used = Find(key)) {
        const auto joined = Use(used, start, token);
        const bool isCancelled = co_await SuppressCancellation(joined);
        const bool mayLoadAgain = _orphans == Orphans::LoadAgain && !_isClosed && !token.IsCancellationRequested();
        // Going round again looks the key up afresh, as another orphan may have started a new load
        // by then. Without the check of `disposal`, a joiner of a load that ended cancelled by
        // itself could rejoin the same container while others still use it.
        if (!isCancelled || !mayLoadAgain || !used->disposal.IsCancellationRequested()) co_return joined.Result();
    }

    // No wait lies between the failed lookup and `emplace`, so no second container can slip in. If
    // `start` throws, the table is unchanged.
    const auto container = std::make_shared<Container>(Container{.key = key, .load = start()});
    _containers.emplace(key, container);
    co_return co_await Use(container, nullptr, token);
}

Task<std::optional<AssetList>> AssetUsageTable::FindUsed(std::string key, CancellationToken token) {
    const auto container = Find(key);
    return container ? Use(container, nullptr, std::move(token)) : TaskFromResult(std::optional<AssetList>());
}

void AssetUsageTable::Release(const std::string& key) {
    if (const auto container = Find(key)) GiveBack(container);
}

void AssetUsageTable::Release(const LoadRef& load) {
    if (const auto container = load.lock()) GiveBack(container);
}

void AssetUsageTable::ReleaseAll() {
    // Taken out first: waiters resume inside `Dispose`, and may load again.
    for (const auto& [key, container] : std::exchange(_containers, {})) container->Dispose();
}

void AssetUsageTable::Close() {
    // Set first, because waiters that resume during the release must find the table closed.
    _isClosed = true;
    ReleaseAll();
}

int AssetUsageTable::Usages(const std::string& key) const {
    const auto container = Find(key);
    return container ? container->usages : 0;
}

void AssetUsageTable::Container::Dispose() {
    disposal.Cancel();
    load.hold.Dispose();
}

std::shared_ptr<AssetUsageTable::Container> AssetUsageTable::Find(const std::string& key) const {
    const auto found = _containers.find(key);
    return found == _containers.end() ? nullptr : found->second;
}

Task<std::optional<AssetList>> AssetUsageTable::Use(std::shared_ptr<Container> container, StartLoad restart,
                                                    CancellationToken token) {
    // Declared before the guard and so destroyed after it: giving back still needs the table.
    const auto self = shared_from_this();
    const auto interruption = CancellationTokenSource::CreateLinked({token, container->disposal.Token()});
    ++container->usages;
    // Also runs when a dropped task destroys the suspended coroutine.
    ScopeExit giveBack([&] { GiveBack(container); });

    // Remembered to recognise a replaced load. If two joiners find the first load empty, one
    // starts a second, and the other sees that the outcome differs and waits for that one.
    Task<std::optional<AssetList>> awaited = container->load.outcome;
    try {
        auto assets = co_await WithCancellation(awaited, interruption.Token());
        if (!assets && restart) {
            // Unless an earlier joiner has already done so.
            if (container->load.outcome == awaited) container->load = restart();
            assets = co_await WithCancellation(container->load.outcome, interruption.Token());
        }
        giveBack.Dismiss();
        co_return assets;
    } catch (const OperationCancelledException&) {
        // The guard stays armed here. Without this clause a cancellation would fall into the next
        // one and keep its usage.
        throw;
    } catch (...) {
        giveBack.Dismiss();
        throw;
    }
}

void AssetUsageTable::GiveBack(const std::shared_ptr<Container>& container) {
    // One that has left the table is disposed, and the key may belong to a newer load by now.
    if (Find(container->key) != container || --container->usages > 0) return;
    // Erased before disposal, so that waiters resuming there find the key free. `container` must
    // not refer to the map's own pointer, which dies with this line.
    _containers.erase(container->key);
    container->Dispose();
}

}  // namespace Infrastructure
