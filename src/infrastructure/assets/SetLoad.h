#pragma once

#include <vector>

#include "infrastructure/assets/AssetReferenceEntry.h"
#include "runtime/tasks/Task.h"

namespace Infrastructure::Internal {

using EntryList = std::vector<const IAssetReferenceEntry*>;

/// Loads one member of a set; true when that has taken a usage.
using LoadMember = Delegate<Task<bool>(const IAssetReferenceEntry& entry, CancellationToken token)>;

/// Loads the entries side by side; they are read only inside the call. When it is cancelled, by whomever, or its task
/// is dropped, it releases the members that had arrived. When one fails it fails at once and releases nothing, and the
/// others go on.
Task<> LoadSet(EntryList entries, LoadMember loadMember, CancellationToken token);

}  // namespace Infrastructure::Internal
