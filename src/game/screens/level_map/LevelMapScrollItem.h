#pragma once

#include <optional>
#include <vector>

#include "game/screens/level_map/LevelPicture.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "infrastructure/ui/controls/UIToggleWidget.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"

namespace Game {
class LevelClientModel;
}

namespace GameUI {

struct LevelMapScrollItemLayout final : Infrastructure::UIScrollItemLayout {
    using SceneObjects = std::vector<Engine::Handle<Engine::SceneObject>>;

    /// Holds the node. It must be as wide as the cell, since it is shifted by its pivot.
    Engine::Handle<Engine::RectTransform> group;
    Engine::Handle<Infrastructure::UIToggleButton> toggle;
    /// Optional.
    Engine::Handle<LevelPicture> picture;
    /// Decoration, which turns while the node shows.
    std::vector<Engine::Handle<Infrastructure::UISpinnerLayout>> spinners;
    /// Shown only on the first level that has not been won.
    SceneObjects lastGroup;
    /// The line starts from it, and the larger it is, the further the line keeps from both nodes.
    Engine::Handle<Engine::RectTransform> lineGroup;
    /// Authored upright. It points at the next node, one cell further up.
    Engine::Handle<Engine::RectTransform> line;
    SceneObjects lineNotPassedGroup;
    SceneObjects linePassedGroup;

    REFLECT(LevelMapScrollItemLayout, (Infrastructure::UIScrollItemLayout), group, toggle, picture, spinners, lastGroup,
            lineGroup, line, lineNotPassedGroup, linePassedGroup)
};

struct LevelMapScrollItemArgs {
    const Game::LevelClientModel* model = nullptr;
    Vec2 pivot{0.5f};
    /// That of the next level, if there is one.
    std::optional<Vec2> nextPivot;
    bool selected = false;
    int Index = 0;

    bool operator==(const LevelMapScrollItemArgs&) const = default;
};

/// A level's node on the map, with the line to the next.
class LevelMapScrollItem final
    : public Infrastructure::UIScrollListItem<LevelMapScrollItemLayout, LevelMapScrollItemArgs> {
public:
    static constexpr const char* PASSED_STATE_KEY = "state/passed";
    static constexpr const char* NOT_PASSED_STATE_KEY = "state/not_passed";

    /// A click does not select the node, and a locked one cannot be clicked.
    Event<LevelMapScrollItem&> Clicked;

    [[nodiscard]] const Game::LevelClientModel& Model() const;
    void SetSelected(bool selected, bool immediate) { _toggle->Toggle(selected, immediate); }

private:
    void OnLayoutInstalled() override;
    void OnShow(Args& args) override;

    void SetupLine(const Args& args) const;
    void OnToggleClicked(Infrastructure::IButtonWidget&) { Clicked.Invoke(*this); }

    std::shared_ptr<Infrastructure::UIToggleWidget> _toggle;
};

}  // namespace GameUI
