/*
 * Fills the opening and closing sequences that the base class hands over. Each first asks
 * `PlaceBeside` for a spot one container width away, on the side given by the order of the two
 * tabs, and slides from or to it. With no group or no other tab, it fades instead and moves a
 * short way along the direction from `FadeDirection`. As one layout may go through both kinds,
 * each opening also resets what the other kind may have left changed.
 */
#include "infrastructure/ui/tabs/DefaultTabAnimator.h"

#include "infrastructure/ui/panels/ContainerTweens.h"

namespace Infrastructure {

using namespace ContainerTweens;
using namespace Engine;

namespace {

constexpr Vec2 REST{0, 0};
/// A fade is shorter than a slide by this share.
constexpr float SHORTER = 0.7f;
constexpr float OPENING_DISTANCE = 100;
constexpr float CLOSING_DISTANCE = 200;

/// The way that a fading tab is offset; none when it does not move.
std::optional<Vec2> FadeDirection(const ITabGroup* group) {
    switch (group ? group->GetAlignmentGroupType() : AlignmentGroupType::None) {
        case AlignmentGroupType::Top: return Vec2{0, 1};
        case AlignmentGroupType::Bottom: return Vec2{0, -1};
        case AlignmentGroupType::Left: return Vec2{1, 0};
        case AlignmentGroupType::Right: return Vec2{-1, 0};
        default: return std::nullopt;
    }
}

}  // namespace

void DefaultTabAnimator::OnCreateOpeningSequence(Sequence& sequence) {
    const ITabGroup* group = Widget().Group();
    if (const auto side = group ? PlaceBeside(group->PrevTabIndex()) : std::nullopt) {
        // An earlier fade may have left the tab transparent, and the slide does not touch its
        // alpha.
        MakeOpaque();
        JoinSlide(sequence, Layout(), {.from = *side, .to = REST, .duration = OPENING_TIME, .ease = Ease::OutCubic});
        return;
    }

    // 0.7 * 0.4 gives 0.28 seconds.
    constexpr float TIME = SHORTER * OPENING_TIME;
    JoinFade(sequence, Layout(), {.from = 0, .to = 1, .duration = TIME});
    if (const auto direction = FadeDirection(group)) {
        const Vec2 start = *direction * OPENING_DISTANCE;
        JoinSlide(sequence, Layout(), {.from = start, .to = REST, .duration = TIME, .ease = Ease::OutBack});
    } else {
        // An earlier slide may have left it off the screen.
        Layout().container->SetAnchoredPosition(REST);
    }
}

void DefaultTabAnimator::OnCreateClosingSequence(Sequence& sequence) {
    const ITabGroup* group = Widget().Group();
    if (const auto side = group ? PlaceBeside(group->NextTabIndex()) : std::nullopt) {
        MakeOpaque();
        JoinSlide(sequence, Layout(), {.from = REST, .to = *side, .duration = CLOSING_TIME, .ease = Ease::OutCubic});
        return;
    }

    constexpr float TIME = SHORTER * CLOSING_TIME;
    // Shortened twice: the move takes 0.7 * 0.5 = 0.35 seconds and the fade 0.245, so the tab is
    // gone from sight before it stops moving.
    JoinFade(sequence, Layout(), {.from = 1, .to = 0, .duration = SHORTER * TIME});
    if (const auto direction = FadeDirection(group)) {
        const Vec2 end = *direction * CLOSING_DISTANCE;
        JoinSlide(sequence, Layout(), {.from = REST, .to = end, .duration = TIME, .ease = Ease::OutCubic});
    }
}

std::optional<Vec2> DefaultTabAnimator::PlaceBeside(int otherIndex) const {
    // Throws without a group, so both callers check for one first.
    const int index = TabExt::IndexFromParent(Widget());
    if (index == otherIndex) return std::nullopt;
    const float width = Layout().container->GetRect().width;
    // For tab 2 with tab 0 as the other and a width of 800, this is 800; with tab 3 it is -800.
    // The distance between the indexes does not matter.
    return Vec2{otherIndex < index ? width : -width, 0};
}

void DefaultTabAnimator::MakeOpaque() const {
    if (const auto& canvasGroup = Layout().canvasGroup) canvasGroup->SetAlpha(1);
}

}  // namespace Infrastructure
