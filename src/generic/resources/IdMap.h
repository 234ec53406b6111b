#pragma once

#include <span>
#include <unordered_map>

namespace Generic::ResourceManagement {

/// The index of an id that is in no table.
inline constexpr int NO_INDEX = -1;

/// A position in a table, or `NO_INDEX`.
struct TableIndex {
    int index = NO_INDEX;

    [[nodiscard]] bool IsValid() const { return index >= 0; }
    [[nodiscard]] bool IsInvalid() const { return index < 0; }
};

/// Maps ids to their positions in their own tables.
class IdMap {
public:
    /// Throws at an id that it already has; those before it stay.
    void AddTable(std::span<const int> ids);

    [[nodiscard]] int IndexOf(int id) const;

private:
    std::unordered_map<int, int> _idToIndex;
};

}  // namespace Generic::ResourceManagement
