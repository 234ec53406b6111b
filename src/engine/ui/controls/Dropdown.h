#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"

namespace Engine {

class Label;

/// Shows one of several texts on its caption, and when clicked a list to pick another from, over everything else.
/// The list takes its look from the control's own panel and caption.
class Dropdown final : public Button {
public:
    Event<int> ValueChanged;

    [[nodiscard]] const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the index, as far as the new options reach.
    void SetOptions(std::vector<std::string> options);

    [[nodiscard]] int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    [[nodiscard]] bool IsExpanded() const { return _popup; }
    void Show();
    void Hide();

    void OnContentLoaded() override;

private:
    void Awake() override;
    void OnDisable() override;

    [[nodiscard]] RectTransform& CreatePopup();
    [[nodiscard]] RectTransform& CreateList(RectTransform& popup) const;
    void AddItem(RectTransform& content, int index);

    std::vector<std::string> _options;
    int _value = 0;
    /// Unless set, the first label below it.
    Handle<Label> _caption;
    Handle<SceneObject> _popup;

    REFLECT(Dropdown, (Button), _options, _value, _caption)
};

}  // namespace Engine
