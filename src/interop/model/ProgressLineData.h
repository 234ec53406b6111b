#pragma once

#include <vector>

#include "runtime/core/Convert.h"
#include "runtime/reflection/Reflect.h"

namespace Ostrevan {

/// The index of nothing, and the content of an empty slot.
inline constexpr int NO_INDEX = -1;

[[nodiscard]] constexpr bool IsIndexOf(int index, const auto& list) {
    return index >= 0 && index < CountOf(list);
}

/// How far one character or spell has come.
struct ProgressValue {
    int GameConfigId = 0;
    /// 0 while it is locked.
    int Level = 0;
    /// Collected towards the next level.
    int Experience = 0;

    bool operator==(const ProgressValue&) const = default;

    REFLECT(ProgressValue, (), GameConfigId, Level, Experience)
};

/// One value per character, or per spell, in the order of the rules.
struct ProgressLineData {
    std::vector<ProgressValue> Values;

    [[nodiscard]] int ValuesLenght() const { return CountOf(Values); }
    [[nodiscard]] ProgressValue GetValue(int index) const { return At(Values, index); }
    /// `NO_INDEX` when the id is not in the line.
    [[nodiscard]] int IndexOf(int gameConfigId) const;

    bool operator==(const ProgressLineData&) const = default;

    static void Describe(TypeBuilder<ProgressLineData>& type);
    REFLECT(ProgressLineData, (), Values)
};

}  // namespace Ostrevan
