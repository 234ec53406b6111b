#include "engine/physics/BoundsGrid.h"

#include <bit>
#include <numeric>

#include "engine/physics/Limits.h"
#include "runtime/core/Convert.h"

namespace Engine::Internal {

void BoundsGrid::Clear() {
    _added.clear();
    _byCell.clear();
    _largestSize = {};
}

void BoundsGrid::Add(const Aabb& bounds, int index) {
    _added.push_back({bounds, index});
    _largestSize = glm::max(_largestSize, bounds.max - bounds.min);
}

void BoundsGrid::Build() {
    _side = static_cast<int>(std::bit_ceil(Truncate<unsigned>(std::sqrt(_added.size())) + 1));

    // A counting sort. The sums first mark where each cell ends, and filling it from the back moves that to its start.
    _cellStarts.assign(_side * _side + 1, 0);
    for (Entry& entry : _added) {
        entry.place = PlaceOf(CellOf(entry.bounds.min));
        ++_cellStarts[entry.place];
    }
    std::partial_sum(_cellStarts.begin(), _cellStarts.end(), _cellStarts.begin());
    _byCell.resize(_added.size());
    for (const Entry& entry : _added) _byCell[--_cellStarts[entry.place]] = entry;
}

IVec2 BoundsGrid::CellOf(Vec2 point) const {
    const Vec2 cell = glm::floor(PhysicsLimits::Bounded(point) / _cellSize);
    return {Truncate(cell.x), Truncate(cell.y)};
}

}  // namespace Engine::Internal
