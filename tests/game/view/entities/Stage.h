/*
 * Provides a small battle world in which tests place entities, hurt them and advance time by hand.
 * It holds the state parts that views read, but adds no systems, so nothing moves or dies unless a
 * test makes it. Run ties the world's update to the engine's frames, and damage given through Hurt
 * is visible for just one of them.
 */
#pragma once

#include "corvantis/world/DestroyStatePart.h"
#include "corvantis/world/EntitiesState.h"
#include "corvantis/world/EntityWorld.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/objects/Interaction.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsGroups.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/stats/StatsContext.h"
#include "game/config/levels/RegisterTypes.h"
#include "game/config/settings/ViewConfig.h"
#include "game/view/core/ViewStatePart.h"
#include "game/view/entities/RegisterTypes.h"
#include "support/engine/EngineHarness.h"

namespace GameLogic {

/// A world with all that views read and no systems, so that a test alone decides what happens in it.
class Stage final : public Corvantis::EntityWorld {
public:
    // Registered with the service locator by address, so it has to live as long as the world uses
    // it.
    ViewConfig viewConfig;
    EngineHarness engine;

    // The types, the config and the capacity are set before Initialize brings the world up.
    Stage() {
        RegisterViewTypes();
        RegisterLevelTypes();
        Corvantis::ServiceLocator<const ViewConfig>::Register(&viewConfig);
        SetEntitiesCapacity(64);
        Initialize();
    }

    // The world is closed here while the engine and the config still exist, as members are
    // destroyed only after this body.
    ~Stage() override { DeInitialize(); }

    /// An entity of size 1 with 100 health, which has no view yet.
    Entity Spawn(Vec2 position = {}, float rotation = 0) {
        const Entity entity = Entity::Create();
        PhysicsStatePartExt::SetPositionAndRotation(entity, position, rotation);
        PhysicsStatePartExt::SetScale(entity, Vec2(1));
        StatsContext().Create(entity, StatType::Health, LimitedStat(ModifiableValue{100, 1}));
        return entity;
    }

    /// Lasts for the next frame.
    void Hurt(Entity entity, float damage) {
        // The loss of health is lasting; only the DamageReceived mark is temporary, and Run
        // removes it.
        StatsContext().Add(entity, StatType::Health, LimitedStat::CreateValueDiff(-damage));
        Corvantis::ArchetypesStateExt::Get<DamageReceived>(entity).totalDamage = damage;
        _hurt.push_back(entity);
    }

    /// Frames in each of which the world ticks.
    void Run(int frames = 1, float deltaTime = 0.05f) {
        for (int i = 0; i < frames; ++i) {
            // The engine's frame falls between the world's two updates.
            Update(deltaTime);
            engine.Step(deltaTime);
            LateUpdate();
            // The list is emptied as it is read, so after Hurt and Run(3) only the first of the
            // three frames sees the damage.
            for (const Entity entity : std::exchange(_hurt, {}))
                Corvantis::ArchetypesStateExt::Remove<DamageReceived>(entity);
        }
    }

private:
    void AddStateParts() override {
        EntityWorld::AddStateParts();
        AddStatePart<Corvantis::DestroyStatePart>();
        AddStatePart<GenericStatePart>();
        AddStatePart<StatStatePart>();
        AddStatePart<PhysicsStatePartGroup>();
        AddStatePart<CharactersStatePart>();
        AddStatePart<HitStatePart>();
        AddStatePart<InteractionObjectStatePart>();
        AddStatePart<InteractiveItemStatePart>();
        AddStatePart<ViewStatePart>();
        Corvantis::ArchetypesStateExt::RegisterArchetype<SpellDurationComponent>(8);
    }

    // Entities whose DamageReceived is to be removed at the end of the next frame.
    std::vector<Entity> _hurt;
};

}  // namespace GameLogic
