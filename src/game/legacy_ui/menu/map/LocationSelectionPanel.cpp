/*
 * Shows a place for each configured level, then centres the list on the one that the player's
 * progress has selected.
 */
#include "game/legacy_ui/menu/map/LocationSelectionPanel.h"

#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"
#include "interop/rules/LocationLevelsModelConfig.h"

namespace GameUI {

void LocationSelectionPanel::Show() {
    ReservedPlacePanel::Show(CountOf(Ostrevan::LocationLevelsModelConfig::Current().locationLevels));
    CenterElement(GameMeta::GameModelHandler::RequireGameModel().LocationLevelsGameModel.SelectedLevelIndex);
}

}  // namespace GameUI
