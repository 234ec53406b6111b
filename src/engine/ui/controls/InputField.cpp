/*
 * Turns typed characters, editing keys and pointer presses into edits of one string, and scrolls
 * the label so that the caret stays in view. The string is stored encoded, while the caret and the
 * limit count code points, so typing and erasing decode it, change it and encode it again. Both go
 * through Edit, which sets the text and then moves the caret. Update reads the input; LateUpdate
 * clamps the scroll again and draws the caret. OnContentLoaded must have found the label before
 * any of this runs.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Text.h"

namespace Engine {
namespace {

constexpr float CARET_WIDTH = 2;
constexpr float BLINK_PERIOD = 1;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // The loop has no step of its own and relies on NextCodePoint to move `position` forward.
    for (size_t position = 0; position < text.size();) characters += Text::NextCodePoint(text, position);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Text::AppendCodePoint(text, character);
    return text;
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// Whether `character` may go in at `index`.
bool Admits(CharacterValidation validation, std::u32string_view text, int index, char32_t character) {
    // Nothing may go in front of an existing minus. At index 0 of "-5" both a digit and a second
    // minus are refused, while at index 1 a digit is admitted.
    const bool isBeforeSign = index == 0 && text.starts_with(U'-');
    const bool isSignOrDigit = IsDigit(character) || (character == U'-' && index == 0);
    switch (validation) {
        case CharacterValidation::Digit: return IsDigit(character);
        case CharacterValidation::Integer: return !isBeforeSign && isSignOrDigit;
        case CharacterValidation::Decimal:
            return !isBeforeSign && (isSignOrDigit || (character == U'.' && text.find(U'.') == text.npos));
        // The test against 128 must come first, because isalnum is undefined for values that do
        // not fit an unsigned char.
        case CharacterValidation::Alphanumeric: return character < 128 && std::isalnum(static_cast<int>(character));
        default: return true;
    }
}

}  // namespace

void InputField::SetText(std::string text) {
    if (_text == text) return;
    // Hands over a copy and keeps `text`, so listeners get this value even if one of them sets the
    // field again during the call.
    SetTextWithoutNotify(text);
    ValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    // The caret moves only if the new text is too short for it: a caret at 5 goes to 3 for "abc".
    // The parts may still be absent here, and OnContentLoaded calls this again once it has them.
    _caret = std::min(_caret, CountOf(Decode(_text)));
    if (_textComponent) _textComponent->SetText(_text);
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

Label& InputField::TextComponent() const {
    return *_textComponent;
}

RectTransform& InputField::TextViewport() const {
    return Require(TextComponent().GetRectTransform().ParentRect(), "viewport of an input field");
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsUsable()) return;
    // Selecting comes first: a field that loses the selection switches text entry off in its
    // OnDeselect, and the next line has to have the last word.
    EventSystem::Select(&GetSceneObject());
    Input::SetTextEntryActive(true);
    _isFocused = true;
    MoveCaret(CountOf(Decode(_text)));
}

void InputField::DeactivateInputField() {
    // Clears the focus before the event goes out, so Return, Escape, deselecting and disabling can
    // all end here and EditEnded is raised once for each focus.
    if (!std::exchange(_isFocused, false)) return;
    Input::SetTextEntryActive(false);
    EditEnded.Invoke(std::string(_text));
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Activation puts the caret at the end, so the move to the pressed character has to follow it.
    // In a field that already has the focus, only that move happens.
    ActivateInputField();
    if (IsFocused())
        MoveCaret(TextComponent().CaretNearest(TextComponent().GetRectTransform().ScreenToLocal(event.position)));
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnScroll(const PointerEventData& event) {
    ScrollTo(_scroll - event.scrollDelta.y * TextComponent().FontSize());
}

void InputField::OnContentLoaded() {
    Selectable::OnContentLoaded();
    FindPart(_textComponent, "Text");
    FindPart(_placeholder, "Placeholder");
    FindPart(_verticalScrollbar, "Scrollbar");
    if (!_textComponent) throw InvalidOperationException("An input field needs a label named \"Text\".");

    // HiddenLength and RevealCaret rely on this layout: one line runs rightwards from the left
    // edge, several run downwards from the top.
    _textComponent->SetRichText(false);
    _textComponent->SetAutoSize(false);
    _textComponent->SetWrap(_multiline);
    _textComponent->SetAlignment(_multiline ? Alignment::TopLeft : Alignment::Left);
    SetTextWithoutNotify(_text);
}

void InputField::Awake() {
    Selectable::Awake();
    if (!_verticalScrollbar) return;
    // The bar reads 1 at the top, where the scroll distance is 0. With 200 units hidden, a value
    // of 0.25 scrolls to 150. ScrollTo writes back without notifying, so the two do not call each
    // other in a loop.
    _verticalScrollbar->ValueChanged.Add({Guard(), [this](float value) { ScrollTo((1 - value) * HiddenLength()); }});
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    // Escape only ends the edit; what was typed stays in the text.
    if (!IsInteractable() || Input::GetKeyDown(Key::Escape)) DeactivateInputField();
    if (!IsFocused()) return;

    for (const char32_t character : Decode(Input::TypedText())) {
        // Drops control characters such as tabs and line breaks. A line break gets in by the
        // Return key, in ReadEditingKeys.
        if (character >= U' ') Type(character);
    }
    ReadEditingKeys();
}

void InputField::LateUpdate() {
    // Scrolling to the current distance looks idle, but it clamps it to the present text and view
    // and refreshes the bar.
    ScrollTo(_scroll);
    ShowCaret();
}

void InputField::ReadEditingKeys() {
    // With the caret at 0 this passes -1, which Erase ignores.
    if (Input::GetKeyRepeat(Key::Backspace)) Erase(_caret - 1);
    if (Input::GetKeyRepeat(Key::Delete)) Erase(_caret);
    if (Input::GetKeyRepeat(Key::LeftArrow)) MoveCaret(_caret - 1);
    if (Input::GetKeyRepeat(Key::RightArrow)) MoveCaret(_caret + 1);
    if (Input::GetKeyDown(Key::Home)) MoveCaret(0);
    if (Input::GetKeyDown(Key::End)) MoveCaret(CountOf(_text));
    if (!Input::GetKeyDown(Key::Return)) return;

    if (_multiline) return Type(U'\n');
    Submitted.Invoke(std::string(_text));
    DeactivateInputField();
}

void InputField::Type(char32_t character) {
    std::u32string characters = Decode(_text);
    // A full field refuses the character and keeps its text. Longer text from SetText is not cut,
    // but nothing can be typed until enough is erased.
    const bool isFull = _characterLimit > 0 && CountOf(characters) >= _characterLimit;
    if (isFull || !Admits(Validation(), characters, _caret, character)) return;
    Edit(characters.insert(_caret, 1, character), _caret + 1);
}

void InputField::Erase(int index) {
    std::u32string characters = Decode(_text);
    // The caret ends where the character was. In "abc" with the caret at 2, Backspace erases index
    // 1 and leaves "ac" with the caret at 1; Delete erases index 2 and leaves the caret at 2.
    if (index >= 0 && index < CountOf(characters)) Edit(characters.erase(index, 1), index);
}

void InputField::Edit(const std::u32string& characters, int caret) {
    if (_readOnly) return;
    SetText(Encode(characters));
    // Listeners run inside SetText and may destroy the field, so it checks that it still exists
    // before touching the caret.
    if (Exists()) MoveCaret(caret);
}

void InputField::MoveCaret(int index) {
    _caret = std::clamp(index, 0, CountOf(Decode(_text)));
    // Restarts the blinking, so the caret is lit for the first half second after each move.
    _caretMovedAt = Time::UnscaledTime();
    RevealCaret();
}

CharacterValidation InputField::Validation() const {
    switch (_contentType) {
        case InputContentType::IntegerNumber: return CharacterValidation::Integer;
        case InputContentType::DecimalNumber: return CharacterValidation::Decimal;
        case InputContentType::Alphanumeric: return CharacterValidation::Alphanumeric;
        default: return _characterValidation;
    }
}

float InputField::HiddenLength() const {
    const Rect& view = TextComponent().GetRectTransform().GetRect();
    const Rect end = TextComponent().CaretAt(CountOf(_text));
    // Both rects are in the label's own space, which moves with the text, so the current scroll
    // does not alter the result. On one line, an end at 250 in a view that stops at 200 gives 250
    // + 2 - 200 = 52.
    return std::max(_multiline ? view.y - end.y : end.x + CARET_WIDTH - view.Max().x, 0.f);
}

void InputField::ScrollTo(float distance) {
    const float hidden = HiddenLength();
    distance = std::clamp(distance, 0.f, hidden);
    RectTransform& text = TextComponent().GetRectTransform();
    // Shifts the label by the change alone, which keeps the place it was laid out at; the same
    // distance twice moves nothing.
    const float change = distance - std::exchange(_scroll, distance);
    text.SetAnchoredPosition(text.AnchoredPosition() + (_multiline ? Vec2(0, change) : Vec2(-change, 0)));

    if (!_verticalScrollbar) return;
    _verticalScrollbar->SetSize(text.Size().y / (text.Size().y + hidden));
    _verticalScrollbar->SetValueWithoutNotify(1 - InverseLerp(0, hidden, _scroll));
}

void InputField::RevealCaret() {
    const Rect& view = TextComponent().GetRectTransform().GetRect();
    const Rect caret = TextComponent().CaretAt(_caret);
    // The caret shows while the scroll lies between `least` and `most`. For a caret at 250 in a
    // view from 0 to 200 that is 52 to 250: a scroll of 0 becomes 52, and 100 stays. If the caret
    // is larger than the view, `most` wins and its left or top edge shows.
    const float least = _multiline ? view.y - caret.y : caret.x + CARET_WIDTH - view.Max().x;
    const float most = _multiline ? view.Max().y - caret.Max().y : caret.x - view.x;
    ScrollTo(std::min(std::max(_scroll, least), most));
}

void InputField::ShowCaret() {
    if (!_caretMark) {
        // The mark is made at the first focus and then kept; losing the focus only changes its
        // colour.
        if (!IsFocused()) return;
        const RectSpec spec{.anchor = Alignment::BottomLeft, .size = Vec2(0)};
        _caretMark = RectTransform::Create("Caret", &TextComponent().GetTransform(), spec)
                         .GetSceneObject()
                         .AddComponent<Image>();
    }
    const bool isLit = std::fmod(Time::UnscaledTime() - _caretMovedAt, BLINK_PERIOD) < BLINK_PERIOD / 2;
    _caretMark->SetColor(IsFocused() && isLit ? TextComponent().GetColor() : Color());

    const Rect caret = TextComponent().CaretAt(_caret);
    _caretMark->GetRectTransform().SetSize({CARET_WIDTH, caret.height});
    _caretMark->GetTransform().SetLocalPosition(Vec3(caret.Min(), 0));
}

}  // namespace Engine
