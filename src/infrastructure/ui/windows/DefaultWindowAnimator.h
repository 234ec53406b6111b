#pragma once

#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"

namespace Infrastructure {

/// A window fades in as it springs down to its size, and shrinks as it fades out.
class DefaultWindowAnimator : public BaseWidgetAnimatorOf<UIBaseContainerLayout> {
public:
    static constexpr float OPENING_TIME = 0.5f;
    static constexpr float CLOSING_TIME = 0.3f;

protected:
    void OnCreateOpeningSequence(Engine::Sequence& sequence) override;
    void OnCreateClosingSequence(Engine::Sequence& sequence) override;
};

}  // namespace Infrastructure
