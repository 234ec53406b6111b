#pragma once

#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"

namespace Infrastructure {

/// A screen fades in as it shrinks to its size, and grows again as it fades out.
class DefaultScreenAnimator : public BaseWidgetAnimatorOf<UIBaseContainerLayout> {
public:
    static constexpr float OPENING_TIME = 0.5f;
    static constexpr float CLOSING_TIME = 0.4f;

protected:
    void OnCreateOpeningSequence(Engine::Sequence& sequence) override;
    void OnCreateClosingSequence(Engine::Sequence& sequence) override;
};

}  // namespace Infrastructure
