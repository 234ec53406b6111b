#pragma once

#include <algorithm>

#include "engine/ui/controls/Dropdown.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

class UIDropdownWidgetLayout : public UIBaseLayout {
public:
    /// Unless set, the first on its object or below.
    Handle<Engine::Dropdown> dropdown;

    void OnContentLoaded() override {
        UIBaseLayout::OnContentLoaded();
        FindFirst(dropdown);
    }

    REFLECT(UIDropdownWidgetLayout, (UIBaseLayout), dropdown)
};

/// Lets the player pick one of several values.
template <class T>
class UIDropdownWidget : public UIWidgetOf<UIDropdownWidgetLayout> {
public:
    using ToString = Delegate<std::string(const T&)>;

    Event<int /* index */> ValueChanged;

    /// Without `toString`, a text shows as itself and any other value as nothing. The selected index stays.
    void SetOptions(std::vector<T> variants, const ToString& toString = {}) {
        _values = std::move(variants);
        std::vector<std::string> texts;
        for (const T& value : _values) texts.push_back(toString ? toString(value) : PlainText(value));
        Layout().dropdown->SetOptions(std::move(texts));
    }

    /// Selects `defaultIndex` too, unless that is negative.
    void SetOptions(std::vector<T> variants, int defaultIndex, const ToString& toString = {}) {
        SetOptions(std::move(variants), toString);
        if (defaultIndex >= 0) Layout().dropdown->SetValue(defaultIndex);
    }

    void SetOptions(std::span<const std::string> variants, const Delegate<T(const std::string&)>& toValue,
                    const ToString& toString) {
        std::vector<T> values;
        for (const std::string& variant : variants) values.push_back(toValue(variant));
        SetOptions(std::move(values), toString);
    }

    /// Throws without options.
    [[nodiscard]] T GetTargetValue() const { return At(_values, Layout().dropdown->Value()); }

    /// Selects the first option that has the value, or else the index `defaultValue`.
    void TrySetValue(const std::optional<T>& value, int defaultValue = 0) {
        const auto found = value ? std::ranges::find(_values, *value) : _values.end();
        Layout().dropdown->SetValue(found == _values.end() ? defaultValue : static_cast<int>(found - _values.begin()));
    }

protected:
    void OnLayoutInstalledInternal() override {
        KeepWithLayout(Layout().dropdown->ValueChanged.Subscribe(&ValueChanged, &Event<int>::Invoke));
        UIWidgetOf::OnLayoutInstalledInternal();
    }

private:
    static std::string PlainText(const T& value) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(value);
        } else {
            return {};
        }
    }

    std::vector<T> _values;
};

}  // namespace Infrastructure
