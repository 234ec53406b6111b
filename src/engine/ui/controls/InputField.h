#pragma once

#include <string>

#include "engine/ui/controls/Selectable.h"
#include "runtime/core/Event.h"

namespace Engine {

class Label;
class Scrollbar;

enum class CharacterValidation { None, Digit, Integer, Decimal, Alphanumeric };
REFLECT_ENUM(CharacterValidation, None, Digit, Integer, Decimal, Alphanumeric)

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
REFLECT_ENUM(InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric)

/// A text that the player edits. Its parts are "Text", a label inside a masked viewport, and the optional "Placeholder"
/// and "Scrollbar". The limit and the validation hold for what is typed, not for `SetText`.
class InputField final : public Selectable, public IScrollHandler {
public:
    /// Raised inside the change, and only for a real one.
    Event<const std::string&> ValueChanged;
    /// Return in a field of one line; `EditEnded` follows.
    Event<const std::string&> Submitted;
    Event<const std::string&> EditEnded;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    /// In code points; 0 for none.
    [[nodiscard]] int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    [[nodiscard]] CharacterValidation GetCharacterValidation() const { return _characterValidation; }
    void SetCharacterValidation(CharacterValidation validation) { _characterValidation = validation; }
    /// Any but the standard one brings its own validation.
    [[nodiscard]] InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type) { _contentType = type; }
    [[nodiscard]] bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }

    [[nodiscard]] Label& TextComponent() const;
    [[nodiscard]] RectTransform& TextViewport() const;
    [[nodiscard]] Graphic* Placeholder() const { return _placeholder; }
    [[nodiscard]] Scrollbar* VerticalScrollbar() const { return _verticalScrollbar; }

    [[nodiscard]] bool IsFocused() const { return _isFocused; }
    /// Takes the keyboard, with the caret at the end.
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(const PointerEventData& event) override;
    void OnDeselect() override;
    void OnScroll(const PointerEventData& event) override;
    void OnContentLoaded() override;

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void ReadEditingKeys();
    void Type(char32_t character);
    void Erase(int index);
    void Edit(const std::u32string& characters, int caret);
    void MoveCaret(int index);
    [[nodiscard]] CharacterValidation Validation() const;

    /// How far the text can be scrolled: leftwards for one line, upwards for several.
    [[nodiscard]] float HiddenLength() const;
    void ScrollTo(float distance);
    void RevealCaret();
    void ShowCaret();

    std::string _text;
    int _characterLimit = 0;
    CharacterValidation _characterValidation = CharacterValidation::None;
    InputContentType _contentType = InputContentType::Standard;
    bool _readOnly = false;
    bool _multiline = false;
    Handle<Label> _textComponent;
    Handle<Graphic> _placeholder;
    Handle<Scrollbar> _verticalScrollbar;

    bool _isFocused = false;
    Handle<Graphic> _caretMark;
    int _caret = 0;
    float _caretMovedAt = 0;
    float _scroll = 0;

    REFLECT(InputField, (Selectable), _text, _characterLimit, _characterValidation, _contentType, _readOnly, _multiline,
            _textComponent, _placeholder, _verticalScrollbar)
};

}  // namespace Engine
