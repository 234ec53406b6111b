#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"
#include "runtime/core/Event.h"
#include "runtime/tasks/Task.h"

namespace Infrastructure {

using AssetList = std::vector<const Engine::Asset*>;

/// One load of the engine's.
struct AssetLoad {
    /// None when there turned out to be nothing to load.
    Task<std::optional<AssetList>> outcome;
    /// Hands the load back when it ends.
    Subscription hold;
};

/// Counts the users of each key. They all share one load, which is handed back when the last of them has left.
///
/// A request counts its usage inside the call and keeps it when it succeeds or fails. It gives it back only when it is
/// cancelled or its task is dropped.
class AssetUsageTable : public std::enable_shared_from_this<AssetUsageTable> {
    struct Container;

public:
    using StartLoad = Delegate<AssetLoad()>;

    /// What becomes of a request that joined a load which is then released under it. The one that started the load
    /// always ends cancelled.
    enum class Orphans { Cancel, LoadAgain };

    /// Names one load of a key. Once that load has been released, it names nothing.
    using LoadRef = std::weak_ptr<Container>;

    explicit AssetUsageTable(Orphans orphans) : _orphans(orphans) {}

    /// Joins the key's load, or starts one. A joiner that finds nothing loaded has it done again, for all the users.
    Task<std::optional<AssetList>> Load(std::string key, StartLoad start, CancellationToken token);
    /// Only joins: none at once, and nothing counted, when the key is not in use.
    Task<std::optional<AssetList>> FindUsed(std::string key, CancellationToken token);

    /// Does nothing for a key that is not in use.
    void Release(const std::string& key);
    /// For a release that comes later: the key's load now, or none.
    [[nodiscard]] LoadRef Current(const std::string& key) const { return Find(key); }
    /// Gives a usage back to that load, and nothing to a newer one of the same key.
    void Release(const LoadRef& load);
    void ReleaseAll();
    /// Releases all, and refuses later loads.
    void Close();

    [[nodiscard]] int Usages(const std::string& key) const;

private:
    struct Container {
        std::string key;
        AssetLoad load;
        int usages = 0;
        CancellationTokenSource disposal;

        void Dispose();
    };

    [[nodiscard]] std::shared_ptr<Container> Find(const std::string& key) const;
    /// Takes a usage and waits. With `restart`, a load that yields nothing is done once more.
    Task<std::optional<AssetList>> Use(std::shared_ptr<Container> container, StartLoad restart,
                                       CancellationToken token);
    void GiveBack(const std::shared_ptr<Container>& container);

    Orphans _orphans;
    std::unordered_map<std::string, std::shared_ptr<Container>> _containers;
    bool _isClosed = false;
};

}  // namespace Infrastructure
