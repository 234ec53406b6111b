#pragma once

#include <vector>

#include "runtime/tasks/Task.h"

namespace Infrastructure {

class IContentEntry;

using ContentEntries = std::vector<const IContentEntry*>;

/// Where a `ContentManagementSystem` gets its entries. They must live at least as long as the configurer.
class IContentConfigurer {
public:
    virtual ~IContentConfigurer() = default;

    virtual Task<ContentEntries> ConfigureAsync(CancellationToken token) = 0;
};

}  // namespace Infrastructure
