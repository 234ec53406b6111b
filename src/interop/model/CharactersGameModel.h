/*
 * Holds the squad and the characters' progress as two optional parts, with slot counts worked out
 * on demand. Slots() and Progress() hide whether a part is absent or merely empty, but the
 * comparison operators still tell the two apart.
 */
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "interop/model/ProgressLineData.h"

namespace Ostrevan {

/// The squad: per slot, the index of an unlocked character or `NO_INDEX`.
struct SelectionData {
    // Index 0 is a real character, so test for a negative value, not for zero.
    std::vector<int> SelectedIndexes;

    [[nodiscard]] int SelectedIndexesLenght() const { return CountOf(SelectedIndexes); }
    [[nodiscard]] int GetSelectedIndex(int index) const { return At(SelectedIndexes, index); }

    bool operator==(const SelectionData&) const = default;

    static void Describe(TypeBuilder<SelectionData>& type);
    REFLECT(SelectionData, (), SelectedIndexes)
};

struct BaseSelectionProgressLineModel {
    std::optional<SelectionData> Selection;
    std::optional<ProgressLineData> ProgressLine;

    /// The two lists, empty where they are absent.
    [[nodiscard]] std::span<const int> Slots() const;
    [[nodiscard]] std::span<const ProgressValue> Progress() const;

    // Whatever is not busy is empty: {3, -1, 0} has 2 busy slots and 1 empty one.
    [[nodiscard]] int EmptySlotsCount() const { return CountOf(Slots()) - BusySlotsCount(); }
    [[nodiscard]] int BusySlotsCount() const;

    bool operator==(const BaseSelectionProgressLineModel&) const = default;

    REFLECT(BaseSelectionProgressLineModel, (), Selection, ProgressLine)
};

struct CharactersGameModel : BaseSelectionProgressLineModel {
    int ConfigVersion = 0;

    bool operator==(const CharactersGameModel&) const = default;

    REFLECT(CharactersGameModel, (BaseSelectionProgressLineModel), ConfigVersion)
};

}  // namespace Ostrevan
