/*
 * Gathers the registration of the view types in one call. The groups with their own function come
 * first: avatars, helpers, particle text, effects and battle panels. The views of entities and the
 * one-shot handlers are then added to the "Game" module under "GameLogic.View".
 */
#include "game/view/entities/RegisterTypes.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ShapeRenderer.h"
#include "game/view/avatars/RegisterTypes.h"
#include "game/view/effects/RegisterTypes.h"
#include "game/view/entities/CameraView.h"
#include "game/view/entities/CapturableInteractionObjectView.h"
#include "game/view/entities/CharacterAnimationView.h"
#include "game/view/entities/DamageViews.h"
#include "game/view/entities/GroundViewHelper.h"
#include "game/view/entities/ItemView.h"
#include "game/view/entities/PanelViews.h"
#include "game/view/entities/SfxView.h"
#include "game/view/entities/SpellHeightView.h"
#include "game/view/entities/TranslationView.h"
#include "game/view/helpers/RegisterTypes.h"
#include "game/view/one_shot/DelayedOneShotViewHandler.h"
#include "game/view/one_shot/OneShotViewHandler.h"
#include "game/view/panels/RegisterTypes.h"
#include "game/view/text/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterViewTypes() {
    RegisterAvatarTypes();
    RegisterViewHelperTypes();
    RegisterParticleTextTypes();
    RegisterViewEffectTypes();
    RegisterBattlePanelTypes();
    // The shared bases `ModelView` and `HitEffectView` are not in this list, only the final
    // classes built on them. A new entity view that templates are to use has to be added here,
    // while a new effect belongs in `RegisterViewEffectTypes`.
    TypeModule("Game")
        .Add<OneShotViewHandler, DelayedOneShotViewHandler, TranslationView, CharacterAnimationView, CameraView,
             GroundViewHelper, DamageColorView, HitHighlightView, DamageParticleView, DealtHitEffectView,
             ReceivedHitEffectView, HealthView, ActiveSpellInfoView, CapturableInteractionObjectView, ItemView, SfxView,
             SpellHeightView>("GameLogic.View");
}

}  // namespace GameLogic
