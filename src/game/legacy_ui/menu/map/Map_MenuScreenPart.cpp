/*
 * Connects the map's buttons and places to the player's progress. A clicked place comes in through
 * `OnLevelSelected`, which asks the rules to select that level and opens the location panel. Both
 * kinds of play button end in `OnClickPlay`, which plays whatever is selected at that moment.
 */
#include "game/legacy_ui/menu/map/Map_MenuScreenPart.h"

#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/model/GameModel.h"
#include "interop/rules/LocationLevelsModelConfig.h"
#include "runtime/core/Log.h"

namespace GameUI {

using namespace GameMeta;
using namespace Ostrevan;

void Map_MenuScreenPart::OnLevelSelected(int levelIndex) const {
    // The event goes before the panel is opened, since the panel reads the selection when it is
    // enabled. Showing the places again moves the selection highlight.
    if (GameModelHandler::SendEvent(SelectLevelEvent(levelIndex))) locationSelectionPanel->ReShowElements();
    locationPanel->SetActive(true);
}

void Map_MenuScreenPart::OnInitialize() {
    for (const auto& button : playButtons) {
        _clicks += button->OnClickEvent.Subscribe(this, &Map_MenuScreenPart::OnClickPlay);
    }
    for (const auto& button : playLastLevelButtons) {
        _clicks += button->OnClickEvent.Subscribe(this, &Map_MenuScreenPart::OnClickLastLevelPlay);
    }
    for (const auto& button : closeLocationButtons) {
        _clicks += button->OnClickEvent.Subscribe(this, &Map_MenuScreenPart::CloseLocationPanel);
    }
}

void Map_MenuScreenPart::OnShow() {
    CloseLocationPanel();
    locationSelectionPanel->Show();
}

void Map_MenuScreenPart::OnClickPlay() const {
    // The panel closes only when the rules accept the event; otherwise it stays as it was.
    if (GameModelHandler::SendEvent(PlaySelectedLevelEvent())) {
        CloseLocationPanel();
    } else {
        Log::Error("Already has an active game!");
    }
}

void Map_MenuScreenPart::OnClickLastLevelPlay() const {
    // With all of 10 levels passed the count is 10, while the last index is 9, so it has to be
    // sanitized before use.
    const int passedCount = GameModelHandler::RequireGameModel().LocationLevelsGameModel.PassedLevelsCount;
    // Refused when that level is selected already, which serves as well.
    GameModelHandler::SendEvent(SelectLevelEvent(LocationLevelsModelConfig::Current().SanitizeLevelIndex(passedCount)));
    OnClickPlay();
}

}  // namespace GameUI
