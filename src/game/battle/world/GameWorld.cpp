/*
 * Assembles a battle: it registers the world as a service, adds the state parts and lists the
 * stages of a tick. The order in both lists matters, since parts are set up and started in theirs
 * and the stages build on each other's results. Parts find one another through `ServiceLocator`,
 * so one that needs a part added further down has to wait for a later phase. Taking the world down
 * also clears the archetype stores and the registration.
 */
#include "game/battle/world/GameWorld.h"

#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/display/ViewExt.h"
#include "game/battle/hits/DestroySystemGroup.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/hits/HitSystemGroup.h"
#include "game/battle/interactions/InteractionObjectGeneratorStatePart.h"
#include "game/battle/location/LocationStatePart.h"
#include "game/battle/mobs/MobGeneratorStatePart.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsGroups.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/spells/state/SpellStateParts.h"
#include "game/battle/spells/systems/SpellSystemGroup.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/battle/world/StepChangePart.h"
#include "game/battle/world/SystemGroups.h"
#include "game/config/levels/LevelConfig.h"

using namespace Corvantis;

namespace GameLogic {

GameWorld::GameWorld(int entitiesCapacity, GameWorldSettings settings) : _gameSettings(settings) {
    SetEntitiesCapacity(entitiesCapacity);
    ServiceLocator<GameWorld>::Register(this);
}

// Covers a world that is destroyed without `DeInitialize`, so that `Instance` does not keep
// pointing at it.
GameWorld::~GameWorld() {
    ServiceLocator<GameWorld>::UnRegister(this);
}

void GameWorld::DeInitialize() {
    // The stores are looked up before the base class shuts down, while the service can still be
    // found. They are taken only if this world is the registered one, so a repeated call, or one
    // on a world that is not current, leaves the archetypes alone.
    const ArchetypesState* stores = Instance() == this ? ServiceLocator<ArchetypesState>::Instance() : nullptr;
    EntityWorld::DeInitialize();
    // Archetypes go after the base class has shut down, so whatever runs during that still finds
    // them registered.
    if (stores) stores->UnRegisterArchetypes();
    ServiceLocator<GameWorld>::UnRegister(this);
}

// Every phase visits the parts in this order.
void GameWorld::AddStateParts() {
    EntityWorld::AddStateParts();

    // First, because it decides the level from which the others are set up.
    ServiceLocator<GameWorldSettings>::Register(_gameSettings);
    // The level is read on the next line, so this part must provide it as soon as it is added, not
    // in a later phase.
    AddStatePart<SettingsStatePart>();
    const LevelConfigData& level = ServiceLocator<const LevelConfig>::Require().levelData;

    AddStatePart(std::make_unique<TagsStatePart>(level.startTags));
    AddStatePart<PhysicsStatePartGroup>();
    AddStatePart<GenericStatePart>();
    AddStatePart<DestroyStatePart>();
    AddStatePart<SpellStatePart>();
    AddStatePart<SpellActionStatePart>();
    AddStatePart<SpellCastStatePart>();
    AddStatePart<SpellAimTargetQueryStatePart>();
    AddStatePart<CharactersStatePart>();
    AddStatePart<HitStatePart>();
    AddStatePart<StatStatePart>();
    AddStatePart<InteractiveItemStatePart>();
    // Views are optional: with no installer registered, the battle is built without them. Their
    // parts take this place in the order, ahead of time, completion and the squad.
    if (IViewInstaller* views = ServiceLocator<IViewInstaller>::Instance()) views->AddViewState(*this);
    AddStatePart(std::make_unique<TimeStatePart>(level.disableWinTime ? 0 : level.winTime));
    // It subscribes to `PlayerStatePart`, which is added further down, and therefore does so in
    // `LateInitialize`. Its checkers, which need the mob generator, are only made at the start of
    // the game.
    AddStatePart<GameCompletionStatePart>();
    AddStatePart<PlayerUpgradeStatePart>();
    // The question is passed as a function because it cannot be answered yet: `StepChangePart` is
    // added last, and its save is set later still, in the loaded callback.
    AddStatePart(std::make_unique<PlayerExperienceStatePart>(
        [] { return ServiceLocator<StepChangePart>::Require().HasSave(); }));
    AddStatePart<PlayerStatePart>();
    AddStatePart<MobGeneratorStatePart>();
    AddStatePart<GameStatisticsStatePart>();
    AddStatePart<LocationStatePart>();
    AddStatePart<InteractionObjectGeneratorStatePart>();
    AddStatePart<InteractionObjectStatePart>();

    // Last, so that what an earlier step hands on is laid over a battle that has fully started.
    AddStatePart<StepChangePart>();
}

// A tick: characters choose their way, bodies move, items and spells act on where they ended up, the hits of all that
// are applied, the dead are removed, and the camera follows.
void GameWorld::AddSystems() {
    // Five of these nine groups are filled in SystemGroups.cpp. The physics, spell, hit and
    // destroy groups have headers of their own.
    AddSystemGroup<GeneralSystemGroup>();
    AddSystemGroup<CharacterSystemGroup>();
    AddSystemGroup<PhysicsSystemGroup>();
    AddSystemGroup<LateCharacterSystemGroup>();
    AddSystemGroup<InteractiveSystemGroup>();
    AddSystemGroup<SpellSystemGroup>();
    AddSystemGroup<HitSystemGroup>();
    AddSystemGroup<DestroySystemGroup>();
    AddSystemGroup<CameraSystemGroup>();
}

}  // namespace GameLogic
