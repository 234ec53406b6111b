#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace GameLogic {

class ViewPool;

/// The component at the root of a view's template: what a pool hands out and takes back.
class PooledView : public Engine::Component {
public:
    static constexpr int NOT_BOUND = -1;

    [[nodiscard]] int BindKey() const { return _bindKey; }

    /// Runs at each hand-out, with the context set and the object still inactive.
    virtual void Initialize() = 0;
    /// Starts the view's own way back to its pool.
    virtual void DeInitialize() = 0;

protected:
    // A view may outlive its world, and with it its pool: it is then only hidden.

    /// Hides and unbinds it.
    void BeginRetrieve();
    /// Offers it for the next hand-out.
    void EndRetrieve();
    void Retrieve();

private:
    friend class ViewPool;

    int _bindKey = NOT_BOUND;
    std::weak_ptr<ViewPool> _retrievePool;

    REFLECT(PooledView, (Engine::Component))
};

/// A view together with what it shows.
template <class TContext>
class PooledViewOf : public PooledView {
public:
    [[nodiscard]] const TContext& Context() const { return _context; }
    void SetContext(const TContext& context) { _context = context; }

private:
    TContext _context{};

    REFLECT(PooledViewOf, (PooledView))
};

/// The copies of one template. They are made on demand in the active scene and destroyed only with it; the one given
/// back last is the next to be handed out.
class ViewPool : public std::enable_shared_from_this<ViewPool> {
public:
    /// Shared by the pools of a world, so that a key names one view whatever its template.
    using BindViews = std::unordered_map<int, Engine::Handle<PooledView>>;

    ViewPool(const PooledView& viewTemplate, BindViews& sharedBindViews);

    /// A view that holds `bindKey` is de-initialized first. Throws when the template shows another kind of context.
    template <class TContext>
    void Instantiate(const TContext& context, int bindKey) {
        auto& view = Require(dynamic_cast<PooledViewOf<TContext>*>(&Take()), "view of that kind in the template");
        view.SetContext(context);
        HandOut(view, bindKey);
    }

private:
    friend class PooledView;

    [[nodiscard]] PooledView& Take();
    void HandOut(PooledView& view, int bindKey);

    Engine::Handle<const PooledView> _template;
    std::vector<Engine::Handle<PooledView>> _pool;
    BindViews& _sharedBindViews;
};

}  // namespace GameLogic
