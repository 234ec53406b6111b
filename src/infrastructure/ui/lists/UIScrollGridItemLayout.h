#pragma once

#include <vector>

#include "infrastructure/ui/scroll/UIScrollItemLayout.h"

namespace Infrastructure {

/// The cell of a grid: one row of item layouts.
class UIScrollGridItemLayout : public UIScrollItemLayout {
public:
    /// In slot order. Unless given, all the item layouts below it.
    std::vector<Handle<UIScrollItemLayout>> items;

    void OnContentLoaded() override;

private:
    REFLECT(UIScrollGridItemLayout, (UIScrollItemLayout), items)
};

}  // namespace Infrastructure
