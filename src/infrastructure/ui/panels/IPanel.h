#pragma once

#include <any>
#include <string>

namespace Infrastructure {

class UILayoutWidget;

/// What windows and popups have in common. A record travels in a `std::any`, and an empty one means none.
class IPanel {
public:
    virtual ~IPanel() = default;

    /// For its state, and to dispose it.
    [[nodiscard]] virtual UILayoutWidget& Widget() = 0;
    /// The id of its content entry.
    [[nodiscard]] virtual std::string EntryId() const = 0;
    /// Asks its manager, which decides.
    virtual void RequestClose() = 0;
    /// Answers the back key: what it holds open within it goes first, as a menu's own closing would, and else it goes
    /// as its close button would, if it shows one that can be pressed. False when neither answers.
    virtual bool GoBack() = 0;

    // For its manager only.

    /// Opens it with the record, or with the one that it holds. One that is active already is shown again, at once,
    /// only if the record differs. A record of the wrong type throws, and changes nothing.
    virtual void Show(std::any args) = 0;
    virtual void Hide() = 0;
    /// A copy of its record, which is the default one again once it has closed.
    [[nodiscard]] virtual std::any GetArgs() const = 0;
};

}  // namespace Infrastructure
