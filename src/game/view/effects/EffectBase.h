#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace GameLogic {

/// A change that a view plays on some nodes of its template.
class EffectBase {
public:
    virtual ~EffectBase() = default;

    [[nodiscard]] virtual std::vector<Engine::Component*> GetTargets() const = 0;

    /// Once, when the view is made.
    virtual void Initialize() {}

    // At each use; `progress` runs from 0 to 1.
    virtual void BeginTransition() {}
    virtual void UpdateTransitionProgress(float progress) {}
    virtual void EndTransition() {}

    REFLECT(EffectBase, ())
};

template <class T>
class EffectBaseOf : public EffectBase {
public:
    std::vector<Engine::Handle<T>> targets;

    [[nodiscard]] std::vector<Engine::Component*> GetTargets() const final { return {targets.begin(), targets.end()}; }

    REFLECT(EffectBaseOf, (EffectBase), targets)
};

/// An effect that happens at a moment, not over time.
template <class T>
class EventEffectBase : public EffectBaseOf<T> {
public:
    void BeginTransition() final { ExecuteEvent(); }
    void EndTransition() final { LateExecuteEvent(); }

private:
    virtual void ExecuteEvent() {}
    virtual void LateExecuteEvent() {}

    REFLECT(EventEffectBase, (EffectBaseOf<T>))
};

using Effects = std::vector<std::unique_ptr<EffectBase>>;

/// Effects that run together for a time. Each call goes to all of them, in order.
struct EffectContainer {
    float duration = 0;
    Effects effects;

    void Initialize() const;
    void BeginTransition() const;
    void UpdateProgress(float progress) const;
    void EndTransition() const;

    REFLECT(EffectContainer, (), duration, effects)
};

}  // namespace GameLogic
