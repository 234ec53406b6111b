/*
 * Serves as the world's view binder: it finds or makes the pool of a template and has it hand out
 * a view. Entity views are bound by id, while hit and particle views are not. It is registered as
 * the service between `Initialize` and `DeInitialize`.
 */
#include "game/view/core/ViewStatePart.h"

#include "corvantis/world/World.h"

using namespace Corvantis;

namespace GameLogic {

namespace {

// Both are starting bucket counts for the tables, not limits.
constexpr size_t TEMPLATE_TYPES_CAPACITY = 128;
constexpr size_t BIND_VIEWS_CAPACITY = 512;

}  // namespace

ViewStatePart::ViewStatePart() : _bindViews(BIND_VIEWS_CAPACITY), _templateToPool(TEMPLATE_TYPES_CAPACITY) {}

ViewStatePart::~ViewStatePart() {
    // Repeated here so that the locator keeps no pointer to a destroyed part when `DeInitialize`
    // did not run.
    ServiceLocator<IViewBinder>::UnRegister(this);
}

void ViewStatePart::Initialize() {
    ServiceLocator<IViewBinder>::Register(this);
}

void ViewStatePart::DeInitialize() {
    ServiceLocator<IViewBinder>::UnRegister(this);
}

void ViewStatePart::SetupView(Entity entity, const ViewTemplate& view) {
    PoolOf(view).Instantiate(entity, entity.id);
}

void ViewStatePart::InstantiateView(const ViewTemplate& view, const HitContext& context) {
    // Without a key the shared table is left alone, so any number of these views can show at once.
    PoolOf(view).Instantiate(context, PooledView::NOT_BOUND);
}

void ViewStatePart::InstantiateView(const ViewTemplate& view, const DelayedParticleContext& context) {
    PoolOf(view).Instantiate(context, PooledView::NOT_BOUND);
}

ViewPool& ViewStatePart::PoolOf(const ViewTemplate& view) {
    // A missing key gets an empty pointer. If the check below throws, it stays empty and the next
    // call tries again.
    std::shared_ptr<ViewPool>& pool = _templateToPool[view.key];
    if (!pool) {
        const auto& root = Require(view.Load().GetComponent<PooledView>(), "view at the root of the template");
        // The pool keeps a reference to `_bindViews`, which must outlive it; that member is
        // declared before the pools and so destroyed after them.
        pool = std::make_shared<ViewPool>(root, _bindViews);
    }
    return *pool;
}

void ViewInstaller::AddViewState(World& world) {
    world.AddStatePart<ViewStatePart>();
}

}  // namespace GameLogic
