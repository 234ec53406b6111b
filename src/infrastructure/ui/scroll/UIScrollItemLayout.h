#pragma once

#include <string>

#include "infrastructure/ui/layouts/UIBaseLayout.h"

namespace Engine {
class LayoutElement;
}

namespace Infrastructure {

/// The base of a list cell's layout. The size of the template's rect is the size of a cell.
/// Give a cell no closing animation: a recycled one would keep its room while it plays.
class UIScrollItemLayout : public UIBaseLayout {
public:
    /// A recycled cell is reused only for a template with the same identifier: the template's name.
    std::string cellIdentifier;

    /// Null until the cell has one; a placed cell does.
    [[nodiscard]] Engine::LayoutElement* GetLayoutElement() const;

    // These three are set after the item has been shown in the cell, and are 0, 0 and false while it is recycled.
    /// Counts on through the repeats of a looping list.
    [[nodiscard]] int CellIndex() const { return _cellIndex; }
    [[nodiscard]] int DataIndex() const { return _dataIndex; }
    [[nodiscard]] bool Active() const { return _active; }

    /// The how-manieth cell its scroll layout made, from 0.
    [[nodiscard]] int InstanceIndex() const { return _instanceIndex; }

    /// See `UIScrollLayout::RefreshActiveCells`.
    virtual void Refresh() {}

    void OnContentLoaded() override;

protected:
    UIScrollItemLayout() = default;

private:
    friend class UIScrollLayout;

    int _cellIndex = 0;
    int _dataIndex = 0;
    bool _active = false;
    int _instanceIndex = 0;

    REFLECT(UIScrollItemLayout, (UIBaseLayout), cellIdentifier)
};

}  // namespace Infrastructure
