/*
 * Declares the sample screen and the layout it works on. The layout holds handles to the controls;
 * the screen builds widgets over several of them and keeps only the three that its later methods
 * need again.
 */
#pragma once

#include "game/screens/common/EntryIds.h"
#include "game/screens/samples/ExampleScroll.h"
#include "infrastructure/ui/controls/UIInputFieldWidget.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "infrastructure/ui/screens/UIScreen.h"

namespace GameUI {

struct ExampleScreenLayout final : Infrastructure::UIBaseScreenLayout {
    Engine::Handle<Engine::RectTransform> buttonParent;
    // Copied once for each AddButton call, with the copies placed under `buttonParent`.
    Engine::Handle<Infrastructure::UILabeledButton> buttonTemplate;
    Engine::Handle<ExampleWidgetLayout> example;
    Engine::Handle<Infrastructure::UIInputFieldWidgetLayout> inputFieldMoveToScroll;
    Engine::Handle<Infrastructure::UILabeledButton> buttonMoveToScroll;
    Engine::Handle<Infrastructure::UILabeledButton> buttonScrollActive;
    Engine::Handle<Infrastructure::UIScrollLayout> scroll;
    Engine::Handle<Infrastructure::UISpinnerLayout> spinner;

    // Names each handle above, so a new one needs an entry here as well if reflection is to know
    // of it.
    REFLECT(ExampleScreenLayout, (Infrastructure::UIBaseScreenLayout), buttonParent, buttonTemplate, example,
            inputFieldMoveToScroll, buttonMoveToScroll, buttonScrollActive, scroll, spinner)
};

/// A long list, and a button for each of the other samples.
class ExampleScreen final : public Infrastructure::UIScreen<ExampleScreenLayout> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return ScreenType::EXAMPLE; }

private:
    void OnLayoutInstalled() override;
    void OnShow() override;

    void AddButton(std::string label, Action action) const;
    // Given to the input field as its correction function; it returns the text to use in place of
    // the typed one.
    [[nodiscard]] std::string CorrectIndex(const std::string& text) const;
    void MoveToTypedIndex() const;
    void SwitchScroll() const;

    // These three are set in OnLayoutInstalled. The other methods dereference them unchecked, so
    // none of those may run earlier.
    std::shared_ptr<Infrastructure::UIInputFieldWidget> _inputField;
    std::shared_ptr<ExampleScroll> _scroll;
    std::shared_ptr<Infrastructure::UISpinner> _spinner;
};

}  // namespace GameUI
