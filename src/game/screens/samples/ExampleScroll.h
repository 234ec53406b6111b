/*
 * Defines a sample list: the layout of a row, the args that say which row it is, and the item that
 * joins the two. The list type is made from the item alone.
 */
#pragma once

#include "game/screens/samples/ExampleWidget.h"
#include "infrastructure/ui/lists/UIScrollList.h"

namespace GameUI {

struct ExampleScrollItemLayout final : Infrastructure::UIScrollItemLayout {
    Engine::Handle<Engine::Label> label;
    Engine::Handle<ExampleWidgetLayout> example;

    REFLECT(ExampleScrollItemLayout, (Infrastructure::UIScrollItemLayout), label, example)
};

// Two rows are equal when their indexes are.
struct ExampleScrollItemArgs {
    int Index = 0;

    bool operator==(const ExampleScrollItemArgs&) const = default;
};

/// Logs each time that it is shown and hidden, so that the recycling can be watched.
class ExampleScrollItem final
    : public Infrastructure::UIScrollListItem<ExampleScrollItemLayout, ExampleScrollItemArgs> {
    void OnLayoutInstalled() override { _widget = CreateWidget<ExampleWidget>(Layout().example); }
    void OnShow(Args& args) override;
    void OnHide(Args& args) override;

    // Made when the layout is installed, then given new text for each index that the row is shown
    // with.
    std::shared_ptr<ExampleWidget> _widget;
};

using ExampleScroll = Infrastructure::UIScrollList<ExampleScrollItem>;

}  // namespace GameUI
