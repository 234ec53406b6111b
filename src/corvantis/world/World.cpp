/*
 * Takes a world through its phases, keeping its elements in one list in the order of adding.
 * `Initialize` fills the list, `Start` and `Update` drive the elements and systems, and
 * `DeInitialize` takes each element out of the service locator before ending it. The process-wide
 * events live in a static `WorldEvents`, apart from any world object.
 */
#include "corvantis/world/World.h"

#include "corvantis/world/WorldStatePart.h"
#include "corvantis/world/WorldSystem.h"
#include "runtime/core/Static.h"

namespace Corvantis {
namespace {

struct WorldEvents {
    Event<> gameStart;
    Event<> beforeGameEnd;
    Event<> gameEnd;
    Event<> lateGameUpdate;
    Event<> lateExecuteOnce;
};

}  // namespace

World::World() {
    ServiceLocator<World>::Register(this);
}

World::~World() {
    while (!_elements.empty()) {
        // Moved out of the list first, so that the element is unregistered while it still exists
        // and is destroyed at the end of this pass.
        const Entry last = std::move(_elements.back());
        _elements.pop_back();
        last.unRegister(*last.element);
    }
    ServiceLocator<World>::UnRegister(this);
}

World* World::Instance() {
    return ServiceLocator<World>::Instance();
}

Event<>& World::OnGameStartEvent() {
    return Static<WorldEvents>().gameStart;
}

Event<>& World::OnBeforeGameEndEvent() {
    return Static<WorldEvents>().beforeGameEnd;
}

Event<>& World::OnGameEndEvent() {
    return Static<WorldEvents>().gameEnd;
}

Event<>& World::LateGameUpdateEvent() {
    return Static<WorldEvents>().lateGameUpdate;
}

Event<>& World::LateExecuteOnceEvent() {
    return Static<WorldEvents>().lateExecuteOnce;
}

void World::Initialize() {
    AddStateParts();
    AddSystems();
    for (size_t i = 0; i < _elements.size(); ++i) _elements[i].element->LateInitialize();
    _isInitialized = true;
}

void World::Start() {
    if (_isStarted) return;
    for (size_t i = 0; i < _elements.size(); ++i) _elements[i].element->OnGameStart();
    _isStarted = true;
    OnGameStartEvent().Invoke();
}

void World::Update(float deltaTime) {
    Start();
    // Raised before the systems run, so they see tick 1 in the first update, and a `OneShotValue`
    // written in one update holds until the next begins.
    ++_tick;
    _time += deltaTime;
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->Update(deltaTime);
    _doLateGameUpdate = true;
}

void World::LateUpdate() {
    // Three updates followed by two late updates raise the events once, because the first call
    // clears the flag.
    if (!std::exchange(_doLateGameUpdate, false)) return;
    LateGameUpdateEvent().Invoke();
    // Taken first, so that a handler added by one of these waits for the next late update.
    std::exchange(LateExecuteOnceEvent(), {}).Invoke();
}

void World::DeInitialize() {
    OnBeforeGameEndEvent().Invoke();
    for (size_t i = 0; i < _elements.size(); ++i) {
        WorldElement& element = *_elements[i].element;
        _elements[i].unRegister(element);
        element.DeInitialize();
    }
    OnGameEndEvent().Invoke();
    ServiceLocator<World>::UnRegister(this);
}

void World::Adopt(std::unique_ptr<WorldElement> element, UnRegisterAction unRegister) {
    WorldElement& added = *element;
    // Listed and bound before `Initialize`, so that `GetWorld` works there and whatever it adds
    // comes later in the list.
    _elements.push_back({std::move(element), unRegister});
    added._world = this;
    added.Initialize();
}

void World::AddNestedParts(WorldStatePart& statePart) {
    statePart.AddStateParts();
}

}  // namespace Corvantis
