#pragma once

#include "game/legacy_ui/places/ReservedPlace.h"
#include "runtime/core/Event.h"

namespace GameUI {

class CardSelectionPanel;

/// The place of one card in a `CardSelectionPanel`. The selected card hides, as its info panel stands there.
class CardPlace : public Generic::ReservedPlace {
public:
    /// Set by the panel that makes the place.
    Engine::Handle<CardSelectionPanel> panel;

protected:
    [[nodiscard]] virtual Event<>& CardSelectedEvent() const = 0;
    virtual void ShowHideCard(int contextIndex, bool show) const = 0;

private:
    void Awake() final;
    void OnShow() final;
    void OnCardSelected() const;

    Subscription _selections;

    REFLECT(CardPlace, (Generic::ReservedPlace))
};

}  // namespace GameUI
