/*
 * Draws one level's node and the line to the next. On show, the pivot in the arguments shifts the
 * node sideways within its cell, and the line is computed from the two pivots and the cell's size.
 * Clicks are passed on without changing the toggle, whose state comes from the arguments or
 * SetSelected.
 */
#include "game/screens/level_map/LevelMapScrollItem.h"

#include <cmath>

#include "game/client/LevelClientModel.h"
#include "generic/scene/SceneObjectExt.h"

using namespace Engine;
using namespace Infrastructure;

namespace GameUI {
namespace {

/// The share of the line group's diagonal by which a line is shorter than the way between two nodes.
constexpr float LINE_GAP = 0.46f;

}  // namespace

const Game::LevelClientModel& LevelMapScrollItem::Model() const {
    return Require(GetArgs().model, "level of a node");
}

void LevelMapScrollItem::OnLayoutInstalled() {
    CreateWidget(_toggle, Layout().toggle);
    _toggle->SetOverrideActionOnClick({this, &LevelMapScrollItem::OnToggleClicked});
    for (UISpinnerLayout* spinner : Layout().spinners) CreateWidget<UISpinner>(spinner);
}

void LevelMapScrollItem::OnShow(Args& args) {
    const LevelMapScrollItemLayout& layout = Layout();
    const Game::LevelClientModel& level = Model();

    _toggle->Show({.isOn = args.selected, .label = level.NumberLabel(), .notInteractable = !level.IsPassed()},
                  /*immediate=*/true);
    if (layout.picture) layout.picture->Show(level.Index());
    // The pivot is the point that lands on position zero, so a larger x moves the node left: 0.7
    // puts its centre 0.2 of its width to the left of that point.
    layout.group->SetPivot(args.pivot);
    layout.group->SetLocalPosition(Vec3(0));
    SetupLine(args);
    PlayAnimation(level.IsPassed() ? PASSED_STATE_KEY : NOT_PASSED_STATE_KEY, /*immediate=*/true);
    Generic::SceneObjectExt::SetActive(layout.lastGroup, level.IsLast());
}

void LevelMapScrollItem::SetupLine(const Args& args) const {
    const LevelMapScrollItemLayout& layout = Layout();
    RectTransform& line = *layout.line;
    line.GetSceneObject().SetActive(args.nextPivot.has_value());
    if (!args.nextPivot) return;

    const Vec2 cell = layout.rectTransform->Size();
    // Pivots run against positions, hence this one minus the next. In a cell of 1000 by 300, going
    // from pivot 0.3 to 0.7 gives (-400, 300): up and to the left, 500 long.
    const Vec2 toNext{cell.x * (args.pivot.x - args.nextPivot->x), cell.y};
    const float angle = std::atan2(toNext.y, toNext.x);
    const float gap = LINE_GAP * glm::length(layout.lineGroup->Size());

    line.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    line.SetPivot({0.5f, 0});
    // Half of the gap is left at each end. With a way of 500 and a gap of 92, the line starts 46
    // from the centre and is 408 long, so it stops 46 short of the next node.
    line.SetAnchoredPosition(gap / 2 * Vec2(std::cos(angle), std::sin(angle)));
    line.SetSize(Axis::Vertical, glm::length(toNext) - gap);
    // The line is upright at angle 0, while atan2 measures from the x axis, so a way straight up,
    // 90 degrees, needs no turn.
    line.SetAngle(glm::degrees(angle) - 90);

    // On the last level the line keeps its not-passed look even though the level itself counts as
    // passed.
    const bool leadsToOpenLevel = Model().IsPassed() && !Model().IsLast();
    Generic::SceneObjectExt::SetActive(layout.linePassedGroup, leadsToOpenLevel);
    Generic::SceneObjectExt::SetActive(layout.lineNotPassedGroup, !leadsToOpenLevel);
}

}  // namespace GameUI
