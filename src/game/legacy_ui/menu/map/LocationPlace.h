#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/highlights/HighlightHelper.h"
#include "game/legacy_ui/places/ReservedPlace.h"

namespace GameUI {

/// One level on the map; its element index is the level's. All its parts are optional, but in a list it needs its
/// `connection`.
class LocationPlace final : public Generic::ReservedPlace {
public:
    /// For a place outside the list: shows the selected level whenever it is enabled.
    bool showCurrentSelectedLevelByDefault = false;

    Engine::Handle<Generic::ButtonHelper> button;
    Engine::Handle<Engine::Label> nameText;
    Engine::Handle<Engine::Label> descriptionText;
    /// Each shows the level's number.
    std::vector<Engine::Handle<Engine::Label>> levelTexts;

    /// Lit on the next level to win, on every level reached, and on the selected one.
    Engine::Handle<Generic::HighlightHelper> lastLevelHighlight;
    Engine::Handle<Generic::HighlightHelper> locationHighlight;
    Engine::Handle<Generic::HighlightHelper> selectionHighlight;

    /// The line to the next place, authored upright. It is lit when that level is reached.
    Engine::Handle<Generic::HighlightHelper> connection;
    /// What the line leaves out at its two ends together, as a share of the place's diagonal.
    float fractionOffsetForConnection = 1;

    void SetupNext(ReservedPlace* next) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _languageChanges.Dispose(); }
    void OnShow() override;

    void OnClicked() const;
    void UpdateText() const;
    void Connect(const ReservedPlace* next) const;

    Subscription _clicks;
    Subscription _languageChanges;

    REFLECT(LocationPlace, (Generic::ReservedPlace), showCurrentSelectedLevelByDefault, button, nameText,
            descriptionText, levelTexts, lastLevelHighlight, locationHighlight, selectionHighlight, connection,
            fractionOffsetForConnection)
};

}  // namespace GameUI
