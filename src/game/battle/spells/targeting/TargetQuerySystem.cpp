/*
 * Answers each waiting target query with a circle overlap around its root and stores what it found
 * as a result for that root. Old results are dropped first and the queries are cleared last, so a
 * query is answered once.
 */
#include "game/battle/spells/targeting/TargetQuerySystem.h"

#include "corvantis/world/Archetype.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {

using namespace Corvantis;

void TargetQuerySystem::Initialize() {
    EnsureBuffers(BUFFER_COUNT);
}

void TargetQuerySystem::Update(float) {
    auto& queries = ServiceLocator<Archetype<AimTargetQuery>>::Require();
    auto& results = ServiceLocator<Archetype<AimTargetQueryResult>>::Require();
    results.ClearFast();
    // Done before the loop, because adding a buffer during it could invalidate the iterator.
    EnsureBuffers(queries.Count());

    auto buffer = _buffers.begin();
    for (const auto& [root, query] : queries) {
        auto& found = *buffer++;
        CastExt::PositionOverlapCircle(PhysicsStatePartExt::ReadPosition(root), query.maxDistance, query.filter, found);
        if (query.sortDistance) CastExt::SortByDistance(found);
        results.GetElement(root) = {.targets = found, .sorted = query.sortDistance};
    }
    queries.ClearFast();
}

void TargetQuerySystem::EnsureBuffers(int count) {
    while (CountOf(_buffers) < count) _buffers.emplace_back().reserve(BUFFER_SIZE);
}

}  // namespace GameLogic
