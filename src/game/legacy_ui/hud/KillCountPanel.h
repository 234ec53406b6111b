/*
 * Declares a label for the kill count that listens for changes only while enabled: disabling drops
 * the subscription, and enabling reads the count afresh.
 */
#pragma once

#include "engine/ui/graphics/Label.h"
#include "runtime/core/Event.h"

namespace GameUI {

class KillCountPanel final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> killCountText;

    void OnKillCountChanged(int killCount) const { killCountText->SetText(std::to_string(killCount)); }

private:
    void OnEnable() override;
    void OnDisable() override { _kills.Dispose(); }

    Subscription _kills;

    REFLECT(KillCountPanel, (Engine::Component), killCountText)
};

}  // namespace GameUI
