/*
 * Moves an image's fill amount to the value that the widget shows. `SetProgress` notes whether to
 * skip the glide, `OnShow` plays the animation, and the animator tweens the fill to the widget's
 * record.
 */
#include "infrastructure/ui/controls/UIProgressBar.h"

#include "engine/ui/graphics/UITweens.h"

namespace Infrastructure {

using namespace Engine;

void UIProgressBarLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    FindPart(image, "Fill");
    FindFirst(image);
}

void UIProgressBar::SetProgress(float normalizedValue, bool immediate) {
    _immediate = immediate;
    Show(normalizedValue);
}

void UIProgressBar::OnSetupDefaultAnimator() {
    SetAnimator<DefaultProgressBarAnimator>();
}

void UIProgressBar::OnShow(float&) {
    // The exchange resets the flag, so `immediate` covers one show and the next one glides.
    PlayAnimation(WidgetAnimationType::PROGRESS_BAR, std::exchange(_immediate, false));
}

void DefaultProgressBarAnimator::OnFill(SequenceCreators& keyToSequenceCreator) {
    keyToSequenceCreator[WidgetAnimationType::PROGRESS_BAR] = [this] {
        const Tween fill = TweenFillAmount(*Layout().image, Widget().GetArgs(), DURATION).SetEase(Ease::OutCubic);
        return Sequence::Create().Join(fill);
    };
}

}  // namespace Infrastructure
