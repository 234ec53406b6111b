#pragma once

#include "corvantis/services/ServiceLocator.h"
#include "runtime/core/Exception.h"
#include "runtime/core/Lifetime.h"

namespace Corvantis {

class World;

/// What a world is made of. From the end of its `Initialize` until the world ends, an element is the service of the
/// type that it was added as. Every phase, the last one too, visits the elements in the order of adding.
class WorldElement : public Guarded {
public:
    WorldElement(const WorldElement&) = delete;
    WorldElement& operator=(const WorldElement&) = delete;
    virtual ~WorldElement() = default;

    /// Throws until the element has been added: in its constructor, for one.
    [[nodiscard]] World& GetWorld() const { return Require(_world, "world"); }

    /// Runs as the element is added, so only earlier elements can be found.
    virtual void Initialize() {}
    /// Runs once the world has all its elements.
    virtual void LateInitialize() {}
    /// Runs as the world starts: at its first update, or before it.
    virtual void OnGameStart() {}
    /// Runs after this element and all earlier ones have left the service locator.
    virtual void DeInitialize() {}

protected:
    WorldElement() = default;

    /// Any registered service, or null.
    template <class TService>
    [[nodiscard]] static auto GetService() {
        return ServiceLocator<TService>::Instance();
    }

    template <class TService>
    static void GetService(TService*& service) {
        service = GetService<TService>();
    }

    template <class TService>
        requires IS_VALUE_SERVICE<TService>
    static void GetService(TService& service) {
        service = GetService<TService>();
    }

private:
    friend class World;

    World* _world = nullptr;
};

}  // namespace Corvantis
