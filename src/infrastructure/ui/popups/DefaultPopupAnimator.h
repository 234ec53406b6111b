#pragma once

#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"

namespace Infrastructure {

/// A popup fades in as it springs up from below, and sinks as it fades out.
class DefaultPopupAnimator : public BaseWidgetAnimatorOf<UIBaseContainerLayout> {
public:
    static constexpr float OPENING_TIME = 0.5f;
    static constexpr float CLOSING_TIME = 0.3f;

protected:
    void OnCreateOpeningSequence(Engine::Sequence& sequence) override;
    void OnCreateClosingSequence(Engine::Sequence& sequence) override;
};

}  // namespace Infrastructure
