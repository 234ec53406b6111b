#pragma once

#include "game/legacy_ui/menu/map/LocationPlace.h"
#include "game/legacy_ui/places/ReservedPlacePanel.h"

namespace GameUI {

/// The chain of all levels.
class LocationSelectionPanel final : public Generic::ReservedPlacePanelOf<LocationPlace> {
public:
    /// Opens on the selected level.
    void Show();

    REFLECT(LocationSelectionPanel, (Generic::ReservedPlacePanel))
};

}  // namespace GameUI
