/*
 * Shows one level of the map from the player's progress and draws the line to the next place.
 * `OnShow` sets highlights, texts and the button from `elementIndex`, and a click passes that
 * index to the map screen. The names are written again on each change of language while the place
 * is enabled.
 */
#include "game/legacy_ui/menu/map/LocationPlace.h"

#include <cmath>

#include "corvantis/extensions/FloatMathExt.h"
#include "engine/localization/Translations.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/legacy_ui/base/layout/UiExt.h"
#include "game/legacy_ui/menu/map/Map_MenuScreenPart.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"
#include "interop/rules/LocationLevelsModelConfig.h"

namespace GameUI {

using namespace Corvantis;
using namespace Ostrevan;

namespace {

const LocationLevelsGameModel& Levels() {
    return GameMeta::GameModelHandler::RequireGameModel().LocationLevelsGameModel;
}

// With 3 levels passed, indices 0 to 3 are reached: three that are won, and index 3, the next to
// win.
bool IsReached(int levelIndex) {
    return levelIndex <= Levels().PassedLevelsCount;
}

}  // namespace

void LocationPlace::SetupNext(ReservedPlace* next) {
    ReservedPlace::SetupNext(next);
    Connect(next);
}

void LocationPlace::Awake() {
    ReservedPlace::Awake();
    if (button) _clicks = button->OnClickEvent.Subscribe(this, &LocationPlace::OnClicked);
}

void LocationPlace::OnEnable() {
    if (showCurrentSelectedLevelByDefault) Show(Levels().SelectedLevelIndex);
    // Held only while enabled: `OnDisable` disposes of it, and each enabling subscribes anew.
    _languageChanges = Engine::Translations::Localized().Subscribe(this, &LocationPlace::UpdateText);
}

void LocationPlace::OnShow() {
    if (selectionHighlight) selectionHighlight->Highlight(elementIndex == Levels().SelectedLevelIndex);
    if (locationHighlight) locationHighlight->Highlight(IsReached(elementIndex));
    // Once every level is passed the count is one beyond the last index, and no place in the list
    // is lit.
    if (lastLevelHighlight) lastLevelHighlight->Highlight(elementIndex == Levels().PassedLevelsCount);
    UpdateText();
    if (button) button->SetInteractable(IsReached(elementIndex));
    for (const auto& text : levelTexts) text->SetText(std::to_string(elementIndex + 1));
}

void LocationPlace::OnClicked() const {
    ServiceLocator<Map_MenuScreenPart>::Require().OnLevelSelected(elementIndex);
}

void LocationPlace::UpdateText() const {
    // Without either label the level's settings need not be looked up.
    if (!nameText && !descriptionText) return;

    // The element index is a position in the list of levels, and the settings are found by the id
    // that stands there. The index must lie within that list.
    const int levelId = At(LocationLevelsModelConfig::Current().locationLevels, elementIndex).levelId;
    const auto& level = ServiceLocator<const GameMeta::LevelSettingsConfig>::Require().levelList.Get(levelId);
    if (nameText) nameText->SetText(level.levelData.localizationId.GetTranslation());
    if (descriptionText) descriptionText->SetText(level.levelData.localizationId.GetDescriptionTranslation());
}

// Lays the line along the way to the next place, with half of the gap left free at each end. If
// the next place is 300 right and 400 up, the way is 500 long; a place of 60 by 80 has a diagonal
// of 100, which at a fraction of 1 is the gap. The line is then 400 long and starts 50 along the
// way.
void LocationPlace::Connect(const ReservedPlace* next) const {
    // The last place of the chain has nothing to lead to.
    if (!next) {
        connection->Hide();
        return;
    }

    const Vec2 way = next->GetRectTransform().AnchoredPosition() - GetRectTransform().AnchoredPosition();
    const float angle = std::atan2(way.y, way.x);
    const float gap = glm::length(GetRectTransform().Size()) * fractionOffsetForConnection;

    Engine::RectTransform& line = connection->GetRectTransform();
    Generic::UiExt::SetAnchorPosition(line, Vec2(0.5f), line.Size().x, glm::length(way) - gap);
    // The pivot is the middle of the lower end, so the line is placed by its start and turns about
    // it.
    line.SetPivot({0.5f, 0});
    line.SetAnchoredPosition(Vec2(std::cos(angle), std::sin(angle)) * gap / 2.f);
    // Art that stands upright already points at 90 degrees, so a way straight up needs no turn and
    // one to the right needs -90.
    line.SetAngle(FloatMathExt::ToDeg(angle) - 90);

    connection->Highlight(IsReached(next->elementIndex));
    connection->Show();
}

}  // namespace GameUI
