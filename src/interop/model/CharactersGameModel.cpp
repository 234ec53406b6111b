/*
 * Gives read-only views of the squad and of the characters' progress, reading an absent part as an
 * empty list, so that counting busy slots needs no check of its own.
 */
#include "interop/model/CharactersGameModel.h"

#include <algorithm>

namespace Ostrevan {

std::span<const int> BaseSelectionProgressLineModel::Slots() const {
    if (!Selection) return {};
    return Selection->SelectedIndexes;
}

std::span<const ProgressValue> BaseSelectionProgressLineModel::Progress() const {
    if (!ProgressLine) return {};
    return ProgressLine->Values;
}

int BaseSelectionProgressLineModel::BusySlotsCount() const {
    return static_cast<int>(std::ranges::count_if(Slots(), [](int character) { return character >= 0; }));
}

}  // namespace Ostrevan
