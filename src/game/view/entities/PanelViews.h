#pragma once

#include "game/view/core/View.h"
#include "game/view/panels/ActiveSpellBarPanel.h"
#include "game/view/panels/HealthBars.h"

/// These tie an entity to the bars that show it.
namespace GameLogic {

class HealthView final : public View {
public:
    /// Counts it in the `GlobalHealthBarList`, if there is one when it appears.
    bool isGlobal = false;
    Engine::Handle<HealthBarPanel> healthBar;

    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnDestroyed() override { OnDeInitialize(); }

private:
    Engine::Handle<GlobalHealthBarList> _list;

    REFLECT(HealthView, (View), isGlobal, healthBar)
};

class ActiveSpellInfoView final : public View {
public:
    Engine::Handle<ActiveSpellBarPanel> activeSpellBar;

    void OnInitialize() override;

    REFLECT(ActiveSpellInfoView, (View), activeSpellBar)
};

}  // namespace GameLogic
