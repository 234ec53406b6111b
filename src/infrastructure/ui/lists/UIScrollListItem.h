#pragma once

#include <concepts>

#include "infrastructure/ui/scroll/UIScrollItemLayout.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

/// The record of one list item: it has an `int Index`, its place in the data, and may have a `float GetSize() const`.
template <class T>
concept IScrollListItemArgs = requires(const T& args) {
    { args.Index } -> std::convertible_to<int>;
};

/// The item's own length along the scroll axis if it has one above 0, or else the default.
template <IScrollListItemArgs TArgs>
[[nodiscard]] float GetItemCellSize(const TArgs& itemArgs, float defaultValue) {
    if constexpr (requires { itemArgs.GetSize(); }) {
        if (const float size = itemArgs.GetSize(); size > 0) return size;
    }
    return defaultValue;
}

/// The base of the widgets that lists and grids show their items in. One stays with its cell for good, and is shown
/// with one record after another. In `OnShow` the cell does not know its indexes yet: read the record's.
template <std::derived_from<UIScrollItemLayout> TLayout, IScrollListItemArgs TArgs>
class UIScrollListItem : public UIWidgetOf<TLayout, TArgs> {
public:
    [[nodiscard]] int Index() const { return this->GetArgs().Index; }

    [[nodiscard]] const std::string& Identifier() const { return this->Layout().cellIdentifier; }
    [[nodiscard]] int CellIndex() const { return this->Layout().CellIndex(); }
    [[nodiscard]] int DataIndex() const { return this->Layout().DataIndex(); }
    [[nodiscard]] bool CellActive() const { return this->Layout().Active(); }
};

}  // namespace Infrastructure
