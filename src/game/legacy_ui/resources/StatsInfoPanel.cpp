/*
 * Turns a list of stats into rows of a panel. `ShowRows` filters the list, takes a row from the
 * allocator for each stat worth showing and lets `SetupInfo` write it. Each row keeps a pointer to
 * its stat's description, from which `UpdateText` writes the name again after a change of
 * language.
 */
#include "game/legacy_ui/resources/StatsInfoPanel.h"

#include "engine/assets/Content.h"
#include "engine/render/draw2d/Sprite.h"
#include "game/battle/stat_info/StatShowInfoConfig.h"
#include "generic/text/StringExt.h"
#include "runtime/core/Text.h"

using namespace GameLogic;

namespace GameUI {

void StatInfoHelper::SetupInfo(const StatInfoData& stat) {
    _info = stat.info;
    icon->SetSprite(&Engine::Content::Load<Engine::Sprite>(Require(_info, "stat info").statIcon));
    // At most two decimals, without trailing zeros: 2.50 becomes "2.5" and 3 becomes "3".
    valueText->SetText(Text::Format("{0:0.##}", stat.value));
    valueChangeText->SetText(Generic::StringExt::SignText(stat.delta));
    // Zero gets the negative colour too, which does not show, as the next line switches the label
    // off.
    valueChangeText->SetColor(stat.delta > 0 ? positiveChangeColor : negativeChangeColor);
    valueChangeText->GetSceneObject().SetActive(stat.delta != 0);
    UpdateText();
}

void StatInfoHelper::UpdateText() {
    // Enabling calls this as well, possibly before `SetupInfo` has set the description.
    if (_info) nameText->SetText(_info->statLocalizationId.GetTranslation());
}

void StatsInfoPanel::ShowRows(std::vector<StatInfoData> rows) {
    // Before any row is made, since the rows follow the order of the list.
    if (showConfig) showConfig->Filter(rows);

    contentAllocator.SetupLenght(0);
    for (const StatInfoData& row : rows) {
        if (row.info->HasInfo() && (row.value != 0 || row.delta != 0)) contentAllocator.Allocate().SetupInfo(row);
    }
    contentAllocator.SetActiveAll();
}

}  // namespace GameUI
