#pragma once

#include <vector>

#include "corvantis/allocator/world/LocalStatePartService.h"
#include "corvantis/allocator/world/WorldElement.h"

namespace Corvantis::NewWorld {

/// Makes one world: derive from it, add parts and systems in the two hooks, and call `Build` once.
/// Elements run in the order of their adding, parts before systems. The type tables must be installed.
class StateBuilder {
public:
    virtual ~StateBuilder() = default;

    /// Creates the allocator and initializes the world in it.
    AllocatorId Build(int32_t initialSize = -1, int32_t maxSize = -1);

    /// The world gets a copy.
    template <std::derived_from<IWorldStatePart> T>
    void AddStatePart(const T& value = T()) {
        _stateParts.push_back(ProxyPtr<IWorldStatePartProxy>::Create(Require(_allocator), value));
    }

    template <std::derived_from<IWorldSystem> T>
    void AddSystem() {
        _systems.push_back(ProxyPtr<IWorldSystemProxy>::Create<T>(Require(_allocator)));
    }

    template <std::derived_from<IWoldLocalStatePart> T>
    void AddLocalStatePart(std::shared_ptr<T> value = std::make_shared<T>()) {
        LocalStatePartService::AddStatePart(std::move(value));
    }

    template <class T>
    void AddStatePartGroup();
    template <class T>
    void AddSystemGroup();

protected:
    virtual void AddStateParts() {}
    virtual void AddSystems() {}

private:
    Allocator* _allocator = nullptr;
    std::vector<ProxyPtr<IWorldStatePartProxy>> _stateParts;
    std::vector<ProxyPtr<IWorldSystemProxy>> _systems;
};

/// A builder that starts with the entity table. An override of `AddStateParts` must call this one.
class EntityStateBuilder : public StateBuilder {
public:
    [[nodiscard]] int32_t EntitiesCapacity() const { return _entitiesCapacity; }

protected:
    explicit EntityStateBuilder(int32_t entitiesCapacity = 0) : _entitiesCapacity(entitiesCapacity) {}

    void AddStateParts() override;

private:
    int32_t _entitiesCapacity;
};

/// Systems that are added together.
class WorldSystemGroup {
public:
    virtual ~WorldSystemGroup() = default;

    void AddSystems(StateBuilder& builder) {
        _builder = &builder;
        AddSystems();
    }

protected:
    virtual void AddSystems() = 0;

    template <class T>
    void AddSystem() {
        _builder->AddSystem<T>();
    }
    template <class T>
    void AddSystemGroup() {
        _builder->AddSystemGroup<T>();
    }

private:
    StateBuilder* _builder = nullptr;
};

/// State parts that are added together.
class WorldStatePartGroup {
public:
    virtual ~WorldStatePartGroup() = default;

    void AddStateParts(StateBuilder& builder) {
        _builder = &builder;
        AddStateParts();
    }

protected:
    virtual void AddStateParts() = 0;

    template <class T>
    void AddStatePart(const T& value = T()) {
        _builder->AddStatePart(value);
    }
    template <class T>
    void AddLocalStatePart(std::shared_ptr<T> value = std::make_shared<T>()) {
        _builder->AddLocalStatePart(std::move(value));
    }
    /// Despite its name, it takes a group of systems.
    template <class T>
    void AddStatePartGroup() {
        _builder->AddSystemGroup<T>();
    }

private:
    StateBuilder* _builder = nullptr;
};

template <class T>
void StateBuilder::AddStatePartGroup() {
    T group;
    static_cast<WorldStatePartGroup&>(group).AddStateParts(*this);
}

template <class T>
void StateBuilder::AddSystemGroup() {
    T group;
    static_cast<WorldSystemGroup&>(group).AddSystems(*this);
}

}  // namespace Corvantis::NewWorld
