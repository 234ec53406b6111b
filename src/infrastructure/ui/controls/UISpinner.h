#pragma once

#include <unordered_set>

#include "infrastructure/ui/assigners/ISpinner.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

class UISpinnerLayout : public UIBaseLayout {
public:
    /// One turn; each goes on from where the last ended. Unless set, its own object turns round in 2.5 seconds.
    AuthoredSequence loopSequence;

    UISpinnerLayout();

    void OnContentLoaded() override;

    REFLECT(UISpinnerLayout, (UIBaseLayout), loopSequence)
};

class DefaultSpinnerAnimator : public BaseWidgetAnimatorOf<UISpinnerLayout> {
protected:
    void OnFill(SequenceCreators& keyToSequenceCreator) override;
};

/// The part of a spinner that needs no types. It turns from the start of its opening to the end of its closing.
class UIBaseSpinner : public UILayoutWidget, public ISpinner {
public:
    [[nodiscard]] bool Active() const final { return UILayoutWidget::Active(); }
    /// Whoever has asked for it.
    void SetActive(bool active, bool immediate = false) final { UILayoutWidget::SetActive(active, immediate); }
    void Pause() override;
    void Resume() override;

    /// Opens it for a requester, who is only compared. False for one that has asked already.
    bool Show(const void* requester, bool immediate = false);
    /// Closes it, even if others have asked for it too. False for a stranger, once anybody has asked.
    bool Hide(const void* requester, bool immediate = false);

protected:
    void OnSetupDefaultAnimator() override;
    void OnShow() override;
    void OnEndedClosingInternal() override;

private:
    std::optional<std::unordered_set<const void*>> _requesters;
};

template <std::derived_from<UISpinnerLayout> TLayout>
using UISpinnerOf = UIWidgetOf<TLayout, void, UIBaseSpinner>;

class UISpinner : public UISpinnerOf<UISpinnerLayout> {};

}  // namespace Infrastructure
