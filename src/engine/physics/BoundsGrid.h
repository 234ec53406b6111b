#pragma once

#include <vector>

#include "engine/physics/Geometry.h"

namespace Engine::Internal {

/// Finds the boxes that overlap a box, in a time that does not grow with their number. It is filled anew each step.
/// A box is filed once, under its lowest corner, and a search reaches out by the size of the largest: so it is fast
/// only for boxes of about one size. The cells wrap around, which lets a small table serve a world without edges.
class BoundsGrid {
public:
    explicit BoundsGrid(float cellSize) : _cellSize(cellSize) {}

    [[nodiscard]] float CellSize() const { return _cellSize; }

    void Clear();
    void Add(const Aabb& bounds, int index);
    /// Makes all that was added findable.
    void Build();

    /// Calls `visit` with the index of each box that overlaps `bounds`. Returns false as soon as `visit` does.
    bool ForEachOverlap(const Aabb& bounds, auto visit) const {
        if (_byCell.empty()) return true;
        const IVec2 first = CellOf(bounds.min - _largestSize);
        const IVec2 last = glm::min(CellOf(bounds.max), first + (_side - 1));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const int place = PlaceOf({x, y});
                for (int i = _cellStarts[place]; i < _cellStarts[place + 1]; ++i) {
                    if (_byCell[i].bounds.Overlaps(bounds) && !visit(_byCell[i].index)) return false;
                }
            }
        }
        return true;
    }

private:
    struct Entry {
        Aabb bounds;
        int index = 0;
        int place = 0;
    };

    [[nodiscard]] IVec2 CellOf(Vec2 point) const;
    [[nodiscard]] int PlaceOf(IVec2 cell) const { return (cell.y & (_side - 1)) * _side + (cell.x & (_side - 1)); }

    float _cellSize;
    Vec2 _largestSize;
    int _side = 1;  // in cells, a power of two
    std::vector<Entry> _added;
    std::vector<Entry> _byCell;
    std::vector<int> _cellStarts;
};

}  // namespace Engine::Internal
