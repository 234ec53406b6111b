/*
 * Reacts to the hit components of an entity, polled at each update. Most views look for
 * `DamageReceived` and change the model's colour or layer, or spawn a number; the effect views
 * share one update and differ only in the component that counts as a hit. The model views work on
 * renderers gathered once.
 */
#include "game/view/entities/DamageViews.h"

#include "engine/scene/Time.h"
#include "game/battle/display/LayerExt.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/config/settings/ViewConfig.h"
#include "game/view/panels/Share.h"
#include "runtime/core/Convert.h"

using namespace Corvantis;
using namespace Engine;
using ArchetypesStateExt::Has;
using ArchetypesStateExt::Read;

namespace GameLogic {

void ModelView::OnCreated() {
    if (!modelContainer) return;
    // Gathered only at creation, so renderers added below the node later are not affected.
    for (Renderer* renderer : modelContainer->GetComponentsInChildren<Renderer>(true)) _models.emplace_back(renderer);
}

void DamageColorView::OnUpdate() {
    if (Has<DamageReceived>(GetEntity())) SetColor();
}

// Also run at initialization, so that a reused view shows the health of its new entity.
void DamageColorView::SetColor() const {
    const Color color = gradient.Evaluate(Share::OfHealth(GetEntity()));
    for (const auto& model : _models) model->material.SetColor(Material::DAMAGE_COLOR, color);
}

void HitHighlightView::OnUpdate() {
    if (_highlighted) {
        if (_highlightEndTime <= Time::Now()) SetHighlighted(false);
    } else if (Has<DamageReceived>(GetEntity())) {
        _highlightEndTime = Time::Now() + ServiceLocator<const ViewConfig>::Require().hitHighlightDuration;
        SetHighlighted(true);
    }
}

// The flag and the layer change together here. `OnInitialize` passes false, which clears a
// highlight left from an earlier use.
void HitHighlightView::SetHighlighted(bool highlighted) {
    _highlighted = highlighted;
    const int layer = highlighted ? LayerExt::HitDamageLayer() : LayerExt::DefaultLayer();
    for (const auto& model : _models) model->GetSceneObject().SetLayer(layer);
}

void DamageParticleView::OnUpdate() {
    if (!Has<DamageReceived>(GetEntity())) return;
    // Rounds towards positive infinity: 3.2 shows as 4, and -3.2 as -3.
    const int damage = Saturate(std::ceil(Read<DamageReceived>(GetEntity()).totalDamage));
    _textParticleInstance->SpawnParticle(std::to_string(damage), spawnPoint->Position(), color,
                                         spawnPoint->LocalScale().x);
}

void HitEffectView::OnCreated() {
    // A null effect is caught here, at creation, so that the update can call each one unchecked.
    for (const auto& effect : hitEffects) Require(effect, "effect").Initialize();
}

void HitEffectView::OnUpdate() {
    if (!HasHit()) return;
    for (const auto& effect : hitEffects) {
        effect->BeginTransition();
        effect->EndTransition();
    }
}

bool DealtHitEffectView::HasHit() const {
    return Has<DamageDealt>(GetEntity());
}

bool ReceivedHitEffectView::HasHit() const {
    return Has<DamageReceived>(GetEntity());
}

}  // namespace GameLogic
