#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "corvantis/world/WorldElement.h"
#include "runtime/core/Event.h"

namespace Corvantis {

class WorldStatePart;
class WorldSystem;
class WorldSystemGroup;

/// Owns and drives a simulation made of state parts, systems and system groups.
/// Its owner calls `Initialize` once, then `Update` and `LateUpdate` as often as it likes, then `DeInitialize`; it may
/// call `Start` between the first two.
/// Nothing here catches: an exception ends the pass in which it is thrown and reaches the owner.
class World {
public:
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys the elements, latest first. It unregisters what is still registered, but runs no `DeInitialize`.
    virtual ~World();

    /// The world constructed last, until it ends; else null.
    [[nodiscard]] static World* Instance();

    // These belong to the process: their handlers stay from one world to the next.
    [[nodiscard]] static Event<>& OnGameStartEvent();
    [[nodiscard]] static Event<>& OnBeforeGameEndEvent();
    [[nodiscard]] static Event<>& OnGameEndEvent();
    [[nodiscard]] static Event<>& LateGameUpdateEvent();
    /// Emptied each time that it is raised.
    [[nodiscard]] static Event<>& LateExecuteOnceEvent();

    /// How many updates have begun.
    [[nodiscard]] uint32_t Tick() const { return _tick; }
    /// The sum of their times, in seconds.
    [[nodiscard]] float Time() const { return _time; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

    void Initialize();
    /// Starts the game, which then stands as it begins until the first update; once only.
    void Start();
    /// The first one starts the game, if nothing has yet.
    void Update(float deltaTime);
    /// Raises the late events, if there has been an update since it last did.
    void LateUpdate();
    virtual void DeInitialize();

    // Each of these initializes the element and then registers it under the type argument, not under its own class.

    template <std::derived_from<WorldStatePart> TStatePart>
    TStatePart& AddStatePart(std::unique_ptr<TStatePart> statePart = std::make_unique<TStatePart>()) {
        TStatePart& added = AddGameWorldElement(std::move(statePart));
        AddNestedParts(added);
        return added;
    }

    template <std::derived_from<WorldSystem> TSystem>
    TSystem& AddSystem(std::unique_ptr<TSystem> system = std::make_unique<TSystem>()) {
        TSystem& added = AddGameWorldElement(std::move(system));
        _systems.push_back(&added);
        return added;
    }

    template <std::derived_from<WorldSystemGroup> TSystemGroup>
    TSystemGroup& AddSystemGroup(std::unique_ptr<TSystemGroup> group = std::make_unique<TSystemGroup>()) {
        return AddGameWorldElement(std::move(group));
    }

protected:
    World();

    virtual void AddStateParts() {}
    virtual void AddSystems() {}

private:
    using UnRegisterAction = void (*)(WorldElement&);

    struct Entry {
        std::unique_ptr<WorldElement> element;
        UnRegisterAction unRegister = nullptr;
    };

    template <class TElement>
    TElement& AddGameWorldElement(std::unique_ptr<TElement> element) {
        TElement& added = Require(element, "element");
        Adopt(std::move(element),
              [](WorldElement& listed) { ServiceLocator<TElement>::UnRegister(static_cast<TElement*>(&listed)); });
        ServiceLocator<TElement>::Register(&added);
        return added;
    }

    /// Lists the element, binds it to this world and initializes it.
    void Adopt(std::unique_ptr<WorldElement> element, UnRegisterAction unRegister);
    static void AddNestedParts(WorldStatePart& statePart);

    uint32_t _tick = 0;
    float _time = 0;
    bool _isInitialized = false;
    bool _isStarted = false;
    bool _doLateGameUpdate = false;
    // Both are walked by index: an element may add others in any phase.
    std::vector<Entry> _elements;
    std::vector<WorldSystem*> _systems;
};

}  // namespace Corvantis
