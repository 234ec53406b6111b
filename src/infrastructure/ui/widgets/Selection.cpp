/*
 * Holds the selected indexes of an array and tells the owner about changes. Single requests are
 * checked against the limits first and then go through Add or Remove, which alter the list before
 * they report, so a callback sees the new state. A callback may call back into the selection,
 * which is why the filling loops count again at each step.
 */
#include "infrastructure/ui/widgets/Selection.h"

#include <algorithm>

namespace Infrastructure {

Selection::Selection(ChangeCallback onSelectionChanged, SelectionParameters parameters,
                     ActionOf<bool> onMaxSelectionChanged)
    : _onSelectionChanged(std::move(onSelectionChanged)), _onMaxSelectionChanged(std::move(onMaxSelectionChanged)) {
    // No array is bound yet, so the limits are only stored; the first fill comes with the array.
    SetParameters(parameters, /*updated=*/false);
}

bool Selection::IsSelected(int index) const {
    return std::ranges::count(_selectedElements, index) > 0;
}

void Selection::SetParameters(SelectionParameters parameters, bool updated) {
    if (parameters.min > parameters.max) throw Exception("SelectionParameters: Min can't be more than max");

    const bool limitsChanged = parameters.min != _parameters.min || parameters.max != _parameters.max;
    _parameters = parameters;
    if (limitsChanged && updated) FillUpToMinimum();
}

void Selection::StartOver(BoundArray elements) {
    _selectedElements.clear();
    _elements = std::move(elements);
    FillUpToMinimum();
}

void Selection::FillUpToMinimum() {
    if (_elements.length == 0) return;
    // The copy survives a callback that binds again and replaces the list. With a minimum of 2 and
    // priorities 3 and 3, Add refuses the second 3 and the loop below adds 0.
    for (const int index : std::vector(_priorityIndexes)) {
        if (Count() < _parameters.min) Add(index, /*immediate=*/true);
    }
    for (int index = 0; index < _elements.length && Count() < _parameters.min; ++index) Add(index, /*immediate=*/true);
}

bool Selection::TrySelect(int index, bool immediate) {
    if (Count() >= _parameters.max) {
        // With automatic deselection, a maximum of 2 and 4, 7 selected, a request for 9 drops 4
        // and leaves 7, 9. A request for 7 returns here, before anything is dropped.
        if (IsSelected(index) || !_parameters.autoDeselectPrevOnMaxSelection) return false;
        if (Count() > 0) Remove(_selectedElements.front(), immediate);
    }
    return Add(index, immediate);
}

void Selection::TrySelect(std::span<const int> indexes, bool immediate) {
    for (const int index : indexes) TrySelect(index, immediate);
}

bool Selection::TryDeselect(int index, bool immediate) {
    return Count() != _parameters.min && Remove(index, immediate);
}

void Selection::TryDeselect(std::span<const int> indexes, bool immediate) {
    // A copy: the indexes may be its own.
    for (const int index : std::vector(indexes.begin(), indexes.end())) TryDeselect(index, immediate);
}

void Selection::TryDeselectAll() {
    for (const int index : std::vector(_selectedElements)) _onSelectionChanged.TryInvoke(index, false, false);
    _selectedElements.clear();
    for (int index = 0; index < _parameters.min; ++index) TrySelect(index, /*immediate=*/true);
}

bool Selection::Add(int index, bool immediate) {
    if (IsSelected(index)) return false;
    _selectedElements.push_back(index);
    ReportChange(index, true, immediate);
    return true;
}

bool Selection::Remove(int index, bool immediate) {
    if (std::erase(_selectedElements, index) == 0) return false;
    ReportChange(index, false, immediate);
    return true;
}

void Selection::ReportChange(int index, bool selected, bool immediate) {
    _onSelectionChanged.TryInvoke(index, selected, immediate);

    const bool reached = Count() >= _parameters.max;
    // The new value is stored before the call, so a nested change compares with it. It starts out
    // empty, so the first change is reported even when the maximum is not reached.
    if (std::exchange(_reportedMaxReached, reached) != reached) _onMaxSelectionChanged.TryInvoke(reached);
}

}  // namespace Infrastructure
