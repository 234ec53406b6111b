#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"
#include "runtime/core/Text.h"

namespace Infrastructure {

/// Lengths here count UTF-16 units.
struct InputFieldArgs {
    /// Refuses a text of nothing but white space.
    bool checkEmpty = false;
    int minimumCharacterAmount = 0;
    /// 0 for no limit and no counter.
    int characterLimit = 0;
    Engine::CharacterValidation characterValidation = Engine::CharacterValidation::None;
    Engine::InputContentType contentType = Engine::InputContentType::Standard;
    /// Shows the scrollbar only while the text is taller than its viewport.
    bool autoHideScrollBar = false;
    /// Rewrites every new text. It must leave its own results as they are.
    Delegate<std::string(const std::string&)> correctionFunc;
};

class UIInputFieldWidgetLayout : public UIBaseLayout {
public:
    /// Unless set, the first on its object or below.
    Handle<Engine::InputField> inputField;
    /// Optional.
    Handle<Engine::Label> characterCounter;
    /// Active while the text is invalid.
    std::vector<Handle<Engine::SceneObject>> invalidGroup;
    /// Optional.
    Handle<Engine::Label> errorMsg;

    void OnContentLoaded() override;

    REFLECT(UIInputFieldWidgetLayout, (UIBaseLayout), inputField, characterCounter, invalidGroup, errorMsg)
};

/// A text field with a counter, correction and validation.
class UIInputFieldWidget : public UIWidgetOf<UIInputFieldWidgetLayout> {
public:
    /// Gives the complaint about a text, which is empty for a valid one.
    using ValidationFunc = Delegate<std::string(const std::string&)>;

    Event<> ValueChanged;
    Event<> Submitted;
    Event<> EditEnded;

    /// Applied now if it is active, and at each opening.
    void UpdateArgs(InputFieldArgs args);
    /// Has validation work on the text without the white space around it.
    void SetAutoTrim(bool value) { _autoTrim = value; }
    void SetReadOnly(bool value);

    /// The text if it is valid. With `invalidState` the verdict is shown on the layout.
    [[nodiscard]] std::optional<std::string> TryGetText(bool invalidState = false);
    [[nodiscard]] std::optional<std::string> TryGetText(const ValidationFunc& validationFunc, bool invalidState);
    [[nodiscard]] std::string DefaultValidationFunc(const std::string& text) const;
    void InvalidState(bool value, const std::string& error = {});

    [[nodiscard]] const std::string& GetRawText() const { return Field().GetText(); }
    void SetText(std::string text) { Field().SetText(std::move(text)); }
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    void SetText(const T& value) {
        SetText(Text::ToString(value));
    }
    void ClearText() { SetText(""); }
    void TrySetPlaceholderText(std::string text);

    /// Gives it the keyboard.
    void Activate() { Field().ActivateInputField(); }

protected:
    void OnLayoutInstalled() override;
    void OnShow() override;

private:
    [[nodiscard]] Engine::InputField& Field() const { return *Layout().inputField; }

    void OnValueChanged();
    void RefreshCounter();
    void RefreshScrollbar();

    std::optional<InputFieldArgs> _args;
    /// As of the last opening.
    InputFieldArgs _applied;
    bool _autoTrim = false;
};

}  // namespace Infrastructure
