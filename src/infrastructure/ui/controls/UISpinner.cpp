/*
 * Opens and closes a spinner for its requesters, and loops its turn while it is open. `Show` and
 * `Hide` keep the set of requesters and pass the change on to `SetActive`. `OnShow` starts the
 * loop, and the end of closing stops it.
 */
#include "infrastructure/ui/controls/UISpinner.h"

#include "infrastructure/ui/animation/PlacementTweens.h"

namespace Infrastructure {

using namespace Engine;
using WidgetAnimationType::SPINNING;

UISpinnerLayout::UISpinnerLayout() {
    useAnimations = true;
    auto turn = std::make_unique<RotateAnimationTween>();
    turn->startValue = Vec3(0);
    turn->duration = 2.5f;
    loopSequence = AuthoredSequence(std::move(turn));
}

void UISpinnerLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    loopSequence.Validate(GetSceneObject());
}

void DefaultSpinnerAnimator::OnFill(SequenceCreators& keyToSequenceCreator) {
    keyToSequenceCreator[SPINNING] = [this] {
        const Sequence turn = Layout().loopSequence.Build();
        turn.SetAutoKill(false).SetLoops(Tween::ENDLESS, LoopType::Incremental);
        return turn;
    };
}

void UIBaseSpinner::OnSetupDefaultAnimator() {
    SetAnimator<DefaultSpinnerAnimator>();
}

bool UIBaseSpinner::Show(const void* requester, bool immediate) {
    // Created by the first request and kept even when it empties, since `Hide` treats a missing
    // set differently from an empty one.
    if (!_requesters) _requesters.emplace();
    if (!_requesters->insert(requester).second) return false;
    SetActive(true, immediate);
    return true;
}

bool UIBaseSpinner::Hide(const void* requester, bool immediate) {
    // Without a set, nobody has asked through `Show`, so a hide from anyone goes through.
    if (_requesters && _requesters->erase(requester) == 0) return false;
    SetActive(false, immediate);
    return true;
}

void UIBaseSpinner::Pause() {
    if (Animator()) Animator()->Pause(SPINNING);
}

void UIBaseSpinner::Resume() {
    if (Animator()) Animator()->Resume(SPINNING);
}

void UIBaseSpinner::OnShow() {
    PlayAnimation(SPINNING);
}

void UIBaseSpinner::OnEndedClosingInternal() {
    if (Animator()) Animator()->Stop(SPINNING, /*complete=*/true);
    UILayoutWidget::OnEndedClosingInternal();
}

}  // namespace Infrastructure
