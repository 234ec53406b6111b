#pragma once

#include "runtime/core/Enum.h"

namespace Infrastructure {

/// The edge on which a group sits.
enum class AlignmentGroupType { None, Top, Bottom, Left, Right };
REFLECT_ENUM(AlignmentGroupType, None, Top, Bottom, Left, Right)

/// A group of tabs that knows where each stands. It has nothing to do with `UIGroup`.
template <class T>
class IGroup {
public:
    virtual ~IGroup() = default;

    [[nodiscard]] virtual int IndexOf(const T& tab) const = 0;
    [[nodiscard]] virtual AlignmentGroupType GetAlignmentGroupType() const { return AlignmentGroupType::None; }
};

}  // namespace Infrastructure
