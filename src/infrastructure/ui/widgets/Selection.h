#pragma once

#include <any>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/Delegate.h"
#include "runtime/core/SharedArray.h"

namespace Infrastructure {

/// How many indexes a `Selection` is to hold.
struct SelectionParameters {
    int min = 0;
    int max = 0;
    /// At the maximum, a new index pushes out the oldest and is not refused.
    bool autoDeselectPrevOnMaxSelection = false;

    [[nodiscard]] static constexpr SelectionParameters Single() { return {1, 1, true}; }
    [[nodiscard]] static constexpr SelectionParameters SingleOrEmpty() { return {0, 1, true}; }
    [[nodiscard]] static constexpr SelectionParameters Multiselect() { return {0, std::numeric_limits<int>::max()}; }

    bool operator==(const SelectionParameters&) const = default;
};

/// Which indexes of an array are selected. It reports each change, and its owner shows it. Indexes are not checked
/// against the array, and the limits only refuse requests: a lowered maximum removes nothing.
class Selection {
public:
    /// `immediate` means nothing to the selection: it is the caller's, or true for what it selects by itself.
    using ChangeCallback = ActionOf<int /* index */, bool /* selected */, bool /* immediate */>;

    /// With the default parameters every request is refused.
    explicit Selection(ChangeCallback onSelectionChanged, SelectionParameters parameters = {},
                       ActionOf<bool /* reached */> onMaxSelectionChanged = {});

    /// Oldest first.
    [[nodiscard]] const std::vector<int>& SelectedElements() const { return _selectedElements; }
    [[nodiscard]] bool IsSelected(int index) const;

    [[nodiscard]] const SelectionParameters& Parameters() const { return _parameters; }
    /// With `updated`, changed limits fill it up to the minimum. Throws when that is above the maximum.
    void SetParameters(SelectionParameters parameters, bool updated = true);

    /// Another array than the bound one empties it WITHOUT reports, and fills it up to the minimum: from the priority
    /// indexes first, then from 0.
    template <class T>
    void Bind(const SharedArray<T>& elements, std::vector<int> priorityIndexesOnAutoMinSelection = {}) {
        _priorityIndexes = std::move(priorityIndexesOnAutoMinSelection);
        if (!IsBoundTo(elements)) StartOver({elements, elements.data(), elements.Length()});
    }

    template <class T>
    [[nodiscard]] bool IsBoundTo(const SharedArray<T>& elements) const {
        return _elements.identity == elements.data();
    }

    bool TrySelect(int index, bool immediate = false);
    void TrySelect(std::span<const int> indexes, bool immediate = false);
    /// Refused when it holds exactly the minimum.
    bool TryDeselect(int index, bool immediate = false);
    void TryDeselect(std::span<const int> indexes, bool immediate = false);
    /// Deselects all, and selects the first `min` indexes again.
    void TryDeselectAll();

    /// Drops the array and the indexes, without reports.
    void Dispose() { StartOver({}); }

private:
    struct BoundArray {
        /// Keeps it alive, so that no other array can get its address.
        std::any handle;
        const void* identity = nullptr;
        int length = 0;
    };

    [[nodiscard]] int Count() const { return static_cast<int>(_selectedElements.size()); }

    void StartOver(BoundArray elements);
    void FillUpToMinimum();
    bool Add(int index, bool immediate);
    bool Remove(int index, bool immediate);
    void ReportChange(int index, bool selected, bool immediate);

    ChangeCallback _onSelectionChanged;
    ActionOf<bool> _onMaxSelectionChanged;
    SelectionParameters _parameters;
    BoundArray _elements;
    std::vector<int> _priorityIndexes;
    std::vector<int> _selectedElements;
    std::optional<bool> _reportedMaxReached;
};

}  // namespace Infrastructure
