#pragma once

#include <string>

#include "infrastructure/ui/widgets/IGroup.h"

namespace Engine {
class RectTransform;
}

namespace Infrastructure {

class ITab;
class UILayoutWidget;
struct UITabEntry;

/// A group that shows one of its tabs at a time. Animations read the two indexes as they start, to pick their side.
template <class T>
class ISelectedGroup : public IGroup<T> {
public:
    /// Of the tab that was shown before. Set it before the new one opens.
    [[nodiscard]] virtual int PrevTabIndex() const = 0;
    /// Of the tab that is being shown. Set it before the old one closes.
    [[nodiscard]] virtual int NextTabIndex() const = 0;
};

/// What owns tabs, and shows and hides them: a tabbed screen.
class ITabGroup : public ISelectedGroup<ITab> {
public:
    /// Where the layouts of its tabs are built; null when each tab is given one.
    [[nodiscard]] virtual Engine::RectTransform* TryGetRoot() const { return nullptr; }
};

/// One page of a tabbed screen, as its group sees it.
class ITab {
public:
    virtual ~ITab() = default;

    /// For its state, and to dispose it.
    [[nodiscard]] virtual UILayoutWidget& Widget() = 0;
    /// The id of its content entry.
    [[nodiscard]] virtual std::string GetEntryId() const = 0;
    /// Null until it is initialized with one.
    [[nodiscard]] virtual ITabGroup* Group() const = 0;

    /// Both must outlive it.
    virtual void Initialize(const UITabEntry& entry, ITabGroup& group) = 0;
    /// A tab that is shown already is hidden at once, and opens again.
    virtual void Show(bool immediate) = 0;
    virtual void Hide(bool immediate) = 0;
};

namespace TabExt {

/// Its place in its group. Throws when it has none.
[[nodiscard]] int IndexFromParent(const ITab& tab);

}  // namespace TabExt

}  // namespace Infrastructure
