#pragma once

#include "corvantis/world/Entity.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

class ViewHandler;

/// Shows one aspect of its handler's entity. It reads the battle and never changes it.
///
///     OnCreated → (OnInitialize → OnUpdate … → OnDeInitialize → AfterDeInitializeUpdate …) … → OnDestroyed
///
/// `OnUpdate` also comes during the handler's grace period, when the entity is already gone.
class View {
public:
    virtual ~View() = default;

    virtual void OnCreated() {}
    virtual void OnInitialize() {}
    virtual void OnUpdate() {}
    virtual void AfterDeInitializeUpdate() {}
    virtual void OnDeInitialize() {}
    /// Comes without an `OnDeInitialize` when the scene is unloaded.
    virtual void OnDestroyed() {}

protected:
    /// Throws before `OnCreated`.
    [[nodiscard]] ViewHandler& Handler() const;
    [[nodiscard]] Corvantis::Entity GetEntity() const;

private:
    friend class ViewHandler;

    ViewHandler* _handler = nullptr;

    REFLECT(View, ())
};

}  // namespace GameLogic
