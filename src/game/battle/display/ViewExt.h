#pragma once

#include "game/battle/display/HitContext.h"
#include "game/battle/display/ViewTemplate.h"

namespace Corvantis {
class World;
}

namespace GameLogic {

/// Hands out the views of one world, of which it is a service. It is never given an empty template.
class IViewBinder {
public:
    /// The view follows the entity, in the place of any that is bound to its id.
    virtual void SetupView(Corvantis::Entity entity, const ViewTemplate& view) = 0;
    virtual void InstantiateView(const ViewTemplate& view, const HitContext& context) = 0;
    virtual void InstantiateView(const ViewTemplate& view, const DelayedParticleContext& context) = 0;

protected:
    ~IViewBinder() = default;
};

/// While one is registered as a service, every new battle is shown.
class IViewInstaller {
public:
    virtual ~IViewInstaller() = default;

    /// Adds the state part that registers itself as the world's `IViewBinder`.
    virtual void AddViewState(Corvantis::World& world) = 0;
};

/// How the battle asks for views. Each call does nothing for an empty template, or in a battle that is not shown.
namespace ViewExt {

void SetupView(Corvantis::Entity entity, const ViewTemplate& view);
void InstantiateView(const ViewTemplate& view, const HitContext& context);
void InstantiateView(const ViewTemplate& view, const DelayedParticleContext& context);
/// A plain copy in the active scene, which lasts as long as that scene does.
void InstantiateScenery(const ViewTemplate& view);

}  // namespace ViewExt

}  // namespace GameLogic
