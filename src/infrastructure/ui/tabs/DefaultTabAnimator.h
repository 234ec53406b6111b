#pragma once

#include "infrastructure/ui/tabs/ITab.h"
#include "infrastructure/ui/tabs/UIBaseTabLayout.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"

namespace Infrastructure {

/// Slides a tab in and out sideways, as if the group's tabs lay in a row. One that changes places with no other fades,
/// with a short move on the side of the group's bar.
class DefaultTabAnimator : public BaseWidgetAnimatorOf<UIBaseTabLayout, ITab> {
public:
    static constexpr float OPENING_TIME = 0.4f;
    static constexpr float CLOSING_TIME = 0.5f;

protected:
    void OnCreateOpeningSequence(Engine::Sequence& sequence) override;
    void OnCreateClosingSequence(Engine::Sequence& sequence) override;

private:
    /// Where the container is out of sight while the tab at that index shows; none if that is this tab.
    [[nodiscard]] std::optional<Vec2> PlaceBeside(int otherIndex) const;
    void MakeOpaque() const;
};

}  // namespace Infrastructure
