#pragma once

#include <vector>

#include "corvantis/collections/SparseSet.h"
#include "corvantis/world/WorldStatePart.h"
#include "game/battle/physics/PhysicsData.h"
#include "runtime/core/Event.h"

namespace GameLogic {

struct PhysicsRecord {
    Entity entity;
    PhysicsData data;
};

/// Keeps every entity's physics record, in the set of its body type. Most code goes through `PhysicsStatePartExt`.
///
/// Unlike a component store it checks the whole handle: one that is stale reads the default record, and what is written
/// through it is lost. A reference to a record ends when any entity loses its record or changes its body type.
class PhysicsStatePart final : public Corvantis::WorldStatePart {
public:
    using RecordSet = Corvantis::SparseSet<PhysicsRecord>;

    /// Needs the world's `EntitiesState`.
    PhysicsStatePart();

    void Initialize() override;
    void DeInitialize() override;

    [[nodiscard]] int DynamicBodiesCount() const { return _dynamicBodies.Count(); }
    [[nodiscard]] int StaticBodiesCount() const { return _staticBodies.Count(); }
    /// The tick in which a static record was last asked for with `modifyStatic`.
    [[nodiscard]] uint32_t StaticBodiesVersion() const { return _staticBodiesVersion; }

    [[nodiscard]] BodyType ReadBodyType(Entity entity) const;
    /// Null for `None`.
    [[nodiscard]] RecordSet* GetSparseSet(BodyType bodyType, bool modifyStatic = false);
    [[nodiscard]] RecordSet* GetSparseSet(Entity entity, bool modifyStatic = false);

    /// Starts loading the entity's record, for a walk in the order of another store that reaches it a few steps later.
    void Prefetch(Entity entity) const;

    /// The default record when the entity has none.
    [[nodiscard]] const PhysicsData& ReadPhysicsData(Entity entity) const;
    /// An entity without a record gets one of type `NoPhysics`.
    [[nodiscard]] PhysicsData& GetPhysicsData(Entity entity, bool modifyStatic = false);

    /// Changes the body type and keeps the record; `None` removes it.
    void SetupPhysicsBody(Entity entity, BodyType target);
    void RemovePhysicsBody(Entity entity);

private:
    explicit PhysicsStatePart(int entitiesCapacity);

    /// By id alone.
    [[nodiscard]] BodyType TypeOfSlot(Entity entity) const;
    [[nodiscard]] BodyType& GetBodyType(Entity entity);
    [[nodiscard]] const PhysicsRecord* FindRecord(Entity entity) const;
    PhysicsData& Insert(Entity entity, BodyType bodyType, PhysicsData data);

    RecordSet _noPhysicsBodies;
    RecordSet _dynamicBodies;
    RecordSet _staticBodies;
    std::vector<BodyType> _bodyTypes;  // by entity id
    uint32_t _staticBodiesVersion = 0;
    PhysicsData _scratch;  // what a stale handle writes to
    Subscription _entityDestroyed;
};

}  // namespace GameLogic
