/*
 * Fills a scrolling column with copies of template rows and ties their controls to the variables
 * of commands. Dropdowns and input fields pass their text to `Write`, while a toggle sets its
 * `bool` directly. Input fields are also remembered in `_textInputs`, so that `ReadInputs` can
 * collect what they hold just before a command runs. `Clear` forgets them together with the rows.
 */
#include "engine/console/ConsolePage.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "runtime/core/Convert.h"

namespace Engine {
namespace {

void Write(const CommandVariable& variable, const std::string& text) {
    // The callback runs after the write, so it finds the new value in place; a refused text does
    // not call it.
    if (variable.TryParse(text)) variable.onChanged.TryInvoke();
}

}  // namespace

template <class Row>
Row& ConsolePage::AddRow(const Handle<Row>& source, std::string name) const {
    Row& row = Instantiate(*source, _scroll->GetContent());
    row.GetSceneObject().SetName(std::move(name));
    return row;
}

void ConsolePage::Clear() {
    _textInputs.clear();
    const auto rows = _scroll->GetContent()->Children();
    // Destroying a row at once changes the list of children, so the loop walks a copy of it.
    for (const Transform* row : std::vector(rows.begin(), rows.end())) DestroyImmediate(row->GetSceneObject());
}

void ConsolePage::ScrollToTop() const {
    _scroll->SetVerticalNormalizedPosition(1);
}

void ConsolePage::ScrollToEnd() const {
    _scroll->SetVerticalNormalizedPosition(0);
}

void ConsolePage::AddHeading(std::string text) const {
    AddRow(_heading, "Heading").SetText(std::move(text));
}

void ConsolePage::AddLine(std::string text, Color color) const {
    Label& line = AddRow(_line, "Line");
    line.SetText(std::move(text));
    line.SetColor(color);
}

void ConsolePage::AddButton(const std::string& caption, Action onClick) const {
    Button& button = AddRow(_button, caption);
    button.GetComponentInChildren<Label>()->SetText(caption);
    button.Clicked.Add(std::move(onClick));
}

void ConsolePage::AddVariable(const CommandVariable& variable) {
    AddLine(variable.name, Color::White());
    // Tested before the options, because `TryParse` refuses every text for a `bool`. The variant
    // holds a pointer and `get_if` returns a pointer to that, hence the two stars.
    if (bool* const* flag = std::get_if<bool*>(&variable.value)) return AddToggle(variable, **flag);
    variable.options ? AddDropdown(variable) : AddInputField(variable);
}

void ConsolePage::AddToggle(const CommandVariable& variable, bool& value) const {
    Toggle& toggle = AddRow(_toggle, variable.name);
    toggle.SetIsOnWithoutNotify(value);
    // The reference is to the command's own field, which outlives the row. The variable may be
    // gone by the time of a click, so its callback is copied.
    toggle.ValueChanged.Add([&value, onChanged = variable.onChanged](bool isOn) {
        value = isOn;
        onChanged.TryInvoke();
    });
}

void ConsolePage::AddDropdown(const CommandVariable& variable) const {
    const std::vector<std::string> options = variable.options();
    const auto chosen = std::ranges::find(options, variable.ToString());
    // Keeps the field in step with what is shown: a value of 7 among the options "30" and "60"
    // becomes 30, and the first option is selected. With no options at all, the field keeps its
    // value.
    if (chosen == options.end() && !options.empty()) Write(variable, options.front());

    Dropdown& dropdown = AddRow(_dropdown, variable.name);
    dropdown.SetOptions(options);
    dropdown.SetValueWithoutNotify(chosen == options.end() ? 0 : static_cast<int>(chosen - options.begin()));
    // The index counts in the list that was shown, so that list is kept; asking for the options
    // again could give another.
    dropdown.ValueChanged.Add([variable, options](int index) { Write(variable, At(options, index)); });
}

void ConsolePage::AddInputField(const CommandVariable& variable) {
    InputField& field = AddRow(_inputField, variable.name);
    field.SetTextWithoutNotify(variable.ToString());
    // Not at each key: a frame rate of "6" on the way to "60" would take effect.
    field.EditEnded.Add([variable](const std::string& text) { Write(variable, text); });
    // Lets `ReadInputs` find a text whose editing has not ended and which is therefore not yet
    // written.
    _textInputs.push_back({variable, field});
}

std::string ConsolePage::ReadInputs() const {
    for (const auto& [variable, field] : _textInputs) {
        // Stops at the first text that is refused; the fields before it have been written by then.
        // No `onChanged` is called here.
        if (!variable.TryParse(field->GetText())) return variable.name;
    }
    return {};
}

}  // namespace Engine
