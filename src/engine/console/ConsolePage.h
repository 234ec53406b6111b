#pragma once

#include <string>

#include "engine/console/ConsoleCommand.h"
#include "engine/scene/Component.h"
#include "runtime/core/Math.h"

namespace Engine {

class Button;
class Dropdown;
class InputField;
class Label;
class ScrollRect;
class Toggle;

/// The console's scrolling column, and the kinds of row that it is filled with. Each control is named after its row.
class ConsolePage final : public Component {
public:
    void Clear();
    void ScrollToTop() const;
    void ScrollToEnd() const;

    void AddHeading(std::string text) const;
    void AddLine(std::string text, Color color) const;
    void AddButton(const std::string& caption, Action onClick) const;
    /// A name and the control that suits the variable, which writes it.
    void AddVariable(const CommandVariable& variable);

    /// Writes the typed texts to their variables. Returns the name of the first that cannot take its text, if any.
    [[nodiscard]] std::string ReadInputs() const;

private:
    struct TextInput {
        CommandVariable variable;
        Handle<InputField> field;
    };

    template <class Row>
    Row& AddRow(const Handle<Row>& source, std::string name) const;
    void AddToggle(const CommandVariable& variable, bool& value) const;
    void AddDropdown(const CommandVariable& variable) const;
    void AddInputField(const CommandVariable& variable);

    Handle<ScrollRect> _scroll;
    Handle<Label> _heading;
    Handle<Label> _line;
    Handle<Button> _button;
    Handle<Toggle> _toggle;
    Handle<Dropdown> _dropdown;
    Handle<InputField> _inputField;
    std::vector<TextInput> _textInputs;

    REFLECT(ConsolePage, (Component), _scroll, _heading, _line, _button, _toggle, _dropdown, _inputField)
};

}  // namespace Engine
