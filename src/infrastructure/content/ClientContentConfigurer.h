#pragma once

#include <span>

#include "infrastructure/content/IContentConfigurer.h"

namespace Infrastructure {

class ContentDatabaseAsset;

/// Takes its entries from content databases.
class ClientContentConfigurer : public IContentConfigurer {
protected:
    /// Database by database: its own entry, then those of its list.
    [[nodiscard]] static ContentEntries Configurer(std::span<const ContentDatabaseAsset* const> databases);
};

/// Loads every database that carries the label. They are never released: the registered entries lie in them.
class ClientRuntimeContentConfigurer final : public ClientContentConfigurer {
public:
    static constexpr const char* DATABASE_LABEL = "database";

    Task<ContentEntries> ConfigureAsync(CancellationToken token) override;
};

}  // namespace Infrastructure
