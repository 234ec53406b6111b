#pragma once

#include "game/screens/common/EntryIds.h"
#include "game/screens/common/MainMenuTab.h"
#include "game/screens/level_map/LevelMapScroll.h"
#include "game/screens/widgets/DoubleClickGuard.h"
#include "infrastructure/ui/controls/UIBackground.h"

namespace Game {
class GameService;
}

namespace Infrastructure {
class UIWindowDispatcher;
}

namespace GameUI {

class LevelWindow;

struct LevelMapTabLayout final : Infrastructure::UIBaseTabLayout {
    // Played on the background and on the list, when a level's window opens and when it has closed.
    std::string enableAnimationKey;
    std::string disableAnimationKey;
    Engine::Handle<Infrastructure::UIBackgroundLayout> background;
    /// Decides how the path winds. With 0 it is straight.
    int randomSeed = 0;
    Engine::Handle<Infrastructure::UIScrollLayout> scroll;
    Engine::Handle<Infrastructure::UILabeledButton> quickPlay;

    REFLECT(LevelMapTabLayout, (Infrastructure::UIBaseTabLayout), enableAnimationKey, disableAnimationKey, background,
            randomSeed, scroll, quickPlay)
};

/// The map of levels, and the way into a battle: a node opens its level's window, and quick play starts the first level
/// that has not been won.
class LevelMapTab final : public MainMenuTab<LevelMapTabLayout> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return TabType::LEVEL_MAP; }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow() override;
    void OnHide() override;
    void OnSelectionState(bool immediate) override;

    void UpdateLevelMap();
    [[nodiscard]] SharedArray<LevelMapScrollItemArgs> CollectArgs() const;
    void PlaySelectionAnimation(bool immediate);

    void OnQuickPlayClicked();
    void OnScrollItemClicked(LevelMapScroll&, LevelMapScrollItem& item);
    Task<> ShowSelectionWindowAsync(const Game::LevelClientModel* level);

    Game::GameService* _service = nullptr;
    Infrastructure::UIWindowDispatcher* _windows = nullptr;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    std::shared_ptr<Infrastructure::UIBackground> _background;
    std::shared_ptr<LevelMapScroll> _scroll;
    /// Set while the window that this tab has opened is up.
    LevelWindow* _levelWindow = nullptr;
    Subscription _wins;
    DoubleClickGuard _quickPlayGuard;
};

}  // namespace GameUI
