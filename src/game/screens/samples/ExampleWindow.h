#pragma once

#include "game/screens/common/EntryIds.h"
#include "game/screens/samples/ExampleWidget.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/controls/UIToggleGroup.h"
#include "infrastructure/ui/windows/UIWindow.h"

namespace GameUI {

struct ExampleWindowLayout final : Infrastructure::UIBaseWindowLayout {
    Engine::Handle<Engine::Label> text;
    Engine::Handle<Engine::Button> popupButton;
    Engine::Handle<ExampleWidgetLayout> widget;
    /// Optional: a labelled button to try out in the editor; the window does nothing with it.
    Engine::Handle<Infrastructure::UILabeledButton> labeledButton;
    Engine::Handle<Infrastructure::UIToggleButton> toggle;
    /// Where the two copies of `toggleGroup` go.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Infrastructure::UIToggleGroupLayout> toggleGroup;

    REFLECT(ExampleWindowLayout, (Infrastructure::UIBaseWindowLayout), text, popupButton, widget, labeledButton, toggle,
            parent, toggleGroup)
};

struct ExampleWindowArgs {
    std::string text;

    bool operator==(const ExampleWindowArgs&) const = default;
};

/// A window with a record, a toggle, and two groups of toggles with different limits.
class ExampleWindow final : public Infrastructure::UIWindow<ExampleWindowLayout, ExampleWindowArgs> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return WindowType::EXAMPLE; }

private:
    void OnLayoutInstalled() override;
    void OnShow(Args& args) override { Layout().text->SetText(args.text); }

    void AddToggleGroup(Infrastructure::SelectionParameters limits);
};

}  // namespace GameUI
