#pragma once

#include "infrastructure/values/ValueEntry.h"
#include "runtime/tasks/Task.h"

namespace Infrastructure {

/// Where a `ValueManagementSystem` gets its entries.
class IConfigurer {
public:
    virtual ~IConfigurer() = default;

    virtual Task<ValueEntries> GetValueEntries(CancellationToken token) = 0;
};

/// Takes them from the `ValueEntryDatabase` asset, which it never releases.
class Configurer final : public IConfigurer {
public:
    /// The asset's address.
    static constexpr const char* DATABASE_LABEL = "database";

    Task<ValueEntries> GetValueEntries(CancellationToken token) override;
};

}  // namespace Infrastructure
