#include "game/view/entities/PanelViews.h"

#include "corvantis/services/ServiceLocator.h"

namespace GameLogic {

void HealthView::OnInitialize() {
    if (isGlobal) _list = Corvantis::ServiceLocator<GlobalHealthBarList>::Instance();
    if (_list) _list->AddTarget(GetEntity());
    if (healthBar) healthBar->Initialize(GetEntity());
}

void HealthView::OnDeInitialize() {
    // Not through the service: a list that is hidden just now would carry this entity into the next battle.
    if (GlobalHealthBarList* list = std::exchange(_list, nullptr)) list->RemoveTarget(GetEntity());
}

void ActiveSpellInfoView::OnInitialize() {
    if (activeSpellBar) activeSpellBar->Initialize(GetEntity());
}

}  // namespace GameLogic
