/*
 * Reuses the copies of a view template and keeps at most one view for each bind key. `Take` finds
 * or makes an inactive copy, and `HandOut` binds, initializes and shows it. On the way back,
 * `BeginRetrieve` hides and unbinds the view and `EndRetrieve` puts it into the pool; a handler
 * may let time pass between the two.
 */
#include "game/view/core/ViewPool.h"

#include "engine/scene/Instantiate.h"

namespace GameLogic {

namespace {

// Only the space reserved at first; the pool can grow beyond it.
constexpr size_t POOL_CAPACITY = 32;

}  // namespace

void PooledView::BeginRetrieve() {
    GetSceneObject().SetActive(false);
    // Key 0 is a valid binding; only negative keys stand for none.
    if (const auto pool = _retrievePool.lock(); pool && _bindKey >= 0) pool->_sharedBindViews.erase(_bindKey);
}

void PooledView::EndRetrieve() {
    if (const auto pool = _retrievePool.lock()) pool->_pool.emplace_back(this);
}

void PooledView::Retrieve() {
    BeginRetrieve();
    EndRetrieve();
}

ViewPool::ViewPool(const PooledView& viewTemplate, BindViews& sharedBindViews)
    : _template(viewTemplate), _sharedBindViews(sharedBindViews) {
    _pool.reserve(POOL_CAPACITY);
}

PooledView& ViewPool::Take() {
    while (!_pool.empty()) {
        PooledView* idle = _pool.back();
        _pool.pop_back();
        // A pooled view may have been destroyed with its scene; such entries are dropped and the
        // search goes on.
        if (idle) return *idle;
    }
    PooledView& copy = Engine::Instantiate(*_template);
    copy.GetSceneObject().SetActive(false);
    // The pool must be owned by a `shared_ptr`, or this stays empty and the copy never finds its
    // way back.
    copy._retrievePool = weak_from_this();
    return copy;
}

void ViewPool::HandOut(PooledView& view, int bindKey) {
    view._bindKey = bindKey;
    if (bindKey >= 0) {
        if (PooledView* previous = std::exchange(_sharedBindViews[bindKey], &view)) {
            // The key already names the new view. If the previous one kept it, its `BeginRetrieve`
            // would erase the new binding.
            previous->_bindKey = PooledView::NOT_BOUND;
            previous->DeInitialize();
        }
    }
    view.Initialize();
    // Shown only after `Initialize`, so it does not appear in the state of its last use.
    view.GetSceneObject().SetActive(true);
}

}  // namespace GameLogic
