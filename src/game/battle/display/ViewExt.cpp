/*
 * Passes the battle's requests for views to the binder of the current world. Each goes through
 * BinderFor, which gives null for an empty template or when no binder is registered, and the
 * request is then dropped.
 */
#include "game/battle/display/ViewExt.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/scene/Instantiate.h"

namespace GameLogic::ViewExt {

namespace {

IViewBinder* BinderFor(const ViewTemplate& view) {
    return view ? Corvantis::ServiceLocator<IViewBinder>::Instance() : nullptr;
}

}  // namespace

void SetupView(Corvantis::Entity entity, const ViewTemplate& view) {
    if (IViewBinder* binder = BinderFor(view)) binder->SetupView(entity, view);
}

void InstantiateView(const ViewTemplate& view, const HitContext& context) {
    if (IViewBinder* binder = BinderFor(view)) binder->InstantiateView(view, context);
}

void InstantiateView(const ViewTemplate& view, const DelayedParticleContext& context) {
    if (IViewBinder* binder = BinderFor(view)) binder->InstantiateView(view, context);
}

void InstantiateScenery(const ViewTemplate& view) {
    // The binder only shows that views are wanted here: the template is loaded and copied without
    // it, and not at all in a battle that has none.
    if (BinderFor(view)) Engine::Instantiate(view.Load());
}

}  // namespace GameLogic::ViewExt
