/*
 * Keeps a text field's limits, counter, scrollbar and validation in step with a record of
 * settings. `UpdateArgs` stores the record, `OnShow` copies it to `_applied` and pushes it into
 * the field, and each reported change of the text then runs through `OnValueChanged`, which reads
 * `_applied`. Default validation reads `_args` instead, so a record given while the widget is
 * closed already counts there.
 */
#include "infrastructure/ui/controls/UIInputFieldWidget.h"

#include <fmt/format.h>

#include "engine/ui/controls/Slider.h"
#include "generic/scene/SceneObjectExt.h"

namespace Infrastructure {

using namespace Engine;

namespace {

// Code points above 0xFFFF take two units, so "a" followed by an emoji such as U+1F600 gives 1 + 2
// = 3.
int Utf16Length(std::string_view text) {
    constexpr char32_t LAST_SINGLE_UNIT = 0xFFFF;
    int length = 0;
    for (size_t position = 0; position < text.size();) {
        length += Text::NextCodePoint(text, position) > LAST_SINGLE_UNIT ? 2 : 1;
    }
    return length;
}

}  // namespace

void UIInputFieldWidgetLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    FindFirst(inputField);
}

void UIInputFieldWidget::OnLayoutInstalled() {
    // Run by hand before the subscription exists, so a correction made here cannot come back
    // through it.
    OnValueChanged();
    KeepWithLayout(Field().ValueChanged.Subscribe([this](const std::string&) { OnValueChanged(); }));
    KeepWithLayout(Field().Submitted.Subscribe([this](const std::string&) { Submitted.Invoke(); }));
    KeepWithLayout(Field().EditEnded.Subscribe([this](const std::string&) { EditEnded.Invoke(); }));
    RefreshCounter();
}

void UIInputFieldWidget::UpdateArgs(InputFieldArgs args) {
    _args = std::move(args);
    if (Active() && HasLayout()) OnShow();
}

void UIInputFieldWidget::OnShow() {
    if (!_args) return;
    _applied = *_args;
    Field().SetCharacterLimit(_applied.characterLimit);
    Field().SetCharacterValidation(_applied.characterValidation);
    Field().SetContentType(_applied.contentType);
}

void UIInputFieldWidget::OnValueChanged() {
    RefreshCounter();
    if (_applied.autoHideScrollBar) RefreshScrollbar();
    // If the field reports the corrected text, this method is entered again from inside `SetText`.
    // That ends only once the correction returns its input unchanged.
    if (_applied.correctionFunc) SetText(_applied.correctionFunc(GetRawText()));
    ValueChanged.Invoke();
}

void UIInputFieldWidget::RefreshCounter() {
    const int limit = Field().CharacterLimit();
    // A limit below 1 leaves the label as it is, rather than showing something like "5/0".
    if (limit < 1 || !Layout().characterCounter) return;
    Layout().characterCounter->SetText(fmt::format("{}/{}", Utf16Length(GetRawText()), limit));
}

void UIInputFieldWidget::RefreshScrollbar() {
    const Scrollbar* scrollbar = Field().VerticalScrollbar();
    if (!scrollbar) return;
    scrollbar->GetSceneObject().SetActive(Field().TextViewport().Size().y < Field().TextComponent().PreferredHeight());
}

void UIInputFieldWidget::SetReadOnly(bool value) {
    Field().SetReadOnly(value);
    Field().SetInteractable(!value);
}

void UIInputFieldWidget::TrySetPlaceholderText(std::string text) {
    if (auto* placeholder = dynamic_cast<Label*>(Field().Placeholder())) placeholder->SetText(std::move(text));
}

// The emptiness check trims the field's own text, while the minimum counts `text` as given. With a
// minimum of 3, " ab " passes with 4 units, but fails with 2 if auto trim is on.
std::string UIInputFieldWidget::DefaultValidationFunc(const std::string& text) const {
    if (!HasLayout()) return "Layout not created";
    if (!_args) return {};
    if (_args->checkEmpty && Text::Trim(GetRawText()).empty()) return "Empty";
    if (Utf16Length(text) < _args->minimumCharacterAmount) {
        return fmt::format("Minimum chars: {}", _args->minimumCharacterAmount);
    }
    return {};
}

std::optional<std::string> UIInputFieldWidget::TryGetText(bool invalidState) {
    return TryGetText({this, &UIInputFieldWidget::DefaultValidationFunc}, invalidState);
}

std::optional<std::string> UIInputFieldWidget::TryGetText(const ValidationFunc& validationFunc, bool invalidState) {
    if (!HasLayout()) return std::nullopt;

    const std::string text(_autoTrim ? Text::Trim(GetRawText()) : GetRawText());
    const std::string error = validationFunc(text);
    // Called for a valid text too, which takes down an earlier complaint.
    if (invalidState) InvalidState(!error.empty(), error);
    return error.empty() ? std::optional(text) : std::nullopt;
}

void UIInputFieldWidget::InvalidState(bool value, const std::string& error) {
    Generic::SceneObjectExt::SetActive(Layout().invalidGroup, value);

    Label* message = Layout().errorMsg;
    if (!message) return;
    const bool hasMessage = value && !error.empty();
    message->GetSceneObject().SetActive(hasMessage);
    if (hasMessage) message->SetText(error);
}

}  // namespace Infrastructure
