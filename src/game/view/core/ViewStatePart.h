#pragma once

#include <string>

#include "corvantis/world/WorldStatePart.h"
#include "game/battle/display/ViewExt.h"
#include "game/view/core/ViewPool.h"

namespace GameLogic {

/// Hands out the views of a world, from one pool for each template. The views belong to the scene, not to it.
class ViewStatePart final : public Corvantis::WorldStatePart, public IViewBinder {
public:
    ViewStatePart();
    ~ViewStatePart() override;

    void Initialize() override;
    void DeInitialize() override;

    /// The key is the id alone, so a new entity also ends the view of an earlier one that had its id.
    void SetupView(Corvantis::Entity entity, const ViewTemplate& view) override;
    void InstantiateView(const ViewTemplate& view, const HitContext& context) override;
    void InstantiateView(const ViewTemplate& view, const DelayedParticleContext& context) override;

private:
    [[nodiscard]] ViewPool& PoolOf(const ViewTemplate& view);

    ViewPool::BindViews _bindViews;
    std::unordered_map<std::string, std::shared_ptr<ViewPool>> _templateToPool;
};

/// Has battles shown for as long as it is registered as the `IViewInstaller` service.
class ViewInstaller final : public IViewInstaller {
public:
    void AddViewState(Corvantis::World& world) override;
};

}  // namespace GameLogic
