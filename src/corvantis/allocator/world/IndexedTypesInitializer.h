#pragma once

#include "corvantis/allocator/indexer/IndexedTypes.h"
#include "runtime/core/Delegate.h"

namespace Corvantis::TypeIndexer::IndexedTypesInitializer {

/// Installs the tables of the world's own types, followed by whatever `addOwn` appends. The owner of the first world
/// calls it once, before building. If it throws, nothing is installed.
void Initialize(const ActionOf<TypeTables&>& addOwn = {});

}  // namespace Corvantis::TypeIndexer::IndexedTypesInitializer
