/*
 * Holds the physics records in three sparse sets, one for each body type that has records, with a
 * table by entity id telling which set to look in. Lookups go from the table to the set and then
 * compare the whole entity, since an id can be used again. Creating a record and changing its type
 * both go through `Insert`, and destroyed entities lose theirs through the event subscribed in
 * `Initialize`.
 */
#include "game/battle/physics/PhysicsStatePart.h"

#include "corvantis/world/EntitiesState.h"

namespace GameLogic {
namespace {

using Corvantis::EntitiesState;

constexpr int BODIES_CAPACITY = 512;
constexpr int STATIC_BODIES_CAPACITY = 32;

const PhysicsData DEFAULT_DATA;

EntitiesState& Entities() {
    return Corvantis::ServiceLocator<EntitiesState>::Require();
}

bool IsLiving(Entity entity) {
    return !entity.IsEmpty() && Entities().IsEntityAlive(entity);
}

}  // namespace

PhysicsStatePart::PhysicsStatePart() : PhysicsStatePart(Entities().EntitiesCapacity()) {}

PhysicsStatePart::PhysicsStatePart(int entitiesCapacity)
    : _noPhysicsBodies(BODIES_CAPACITY, entitiesCapacity),
      _dynamicBodies(BODIES_CAPACITY, entitiesCapacity),
      _staticBodies(STATIC_BODIES_CAPACITY, entitiesCapacity),
      _bodyTypes(entitiesCapacity) {}

void PhysicsStatePart::Initialize() {
    // Without this a record would outlive its entity and stay in its set until the id was given a
    // new one.
    _entityDestroyed = Entities().EntityDestroyEvent.Subscribe(this, &PhysicsStatePart::RemovePhysicsBody);
}

void PhysicsStatePart::DeInitialize() {
    _entityDestroyed = {};
}

BodyType PhysicsStatePart::TypeOfSlot(Entity entity) const {
    return entity.id < _bodyTypes.size() ? _bodyTypes[entity.id] : BodyType::None;
}

BodyType& PhysicsStatePart::GetBodyType(Entity entity) {
    // Ids may go beyond the capacity at the start. Growing the table ends earlier references into
    // it.
    if (entity.id >= _bodyTypes.size()) _bodyTypes.resize(entity.id + 1);
    return _bodyTypes[entity.id];
}

BodyType PhysicsStatePart::ReadBodyType(Entity entity) const {
    // The table knows only ids, so the type counts only if the record found there belongs to this
    // very entity.
    return FindRecord(entity) ? TypeOfSlot(entity) : BodyType::None;
}

PhysicsStatePart::RecordSet* PhysicsStatePart::GetSparseSet(BodyType bodyType, bool modifyStatic) {
    switch (bodyType) {
        case BodyType::NoPhysics: return &_noPhysicsBodies;
        case BodyType::Dynamic: return &_dynamicBodies;
        case BodyType::Static:
            // Stamped on asking, not on writing: a caller that passes `modifyStatic` marks the
            // static bodies as changed even if it then changes nothing.
            if (modifyStatic) _staticBodiesVersion = GetWorld().Tick();
            return &_staticBodies;
        case BodyType::None: break;
    }
    return nullptr;
}

PhysicsStatePart::RecordSet* PhysicsStatePart::GetSparseSet(Entity entity, bool modifyStatic) {
    return GetSparseSet(ReadBodyType(entity), modifyStatic);
}

const PhysicsRecord* PhysicsStatePart::FindRecord(Entity entity) const {
    // The cast does no harm to constness here, as `modifyStatic` stays false and the version is
    // left alone.
    const RecordSet* set = const_cast<PhysicsStatePart&>(*this).GetSparseSet(TypeOfSlot(entity));
    const PhysicsRecord* record = set ? set->Find(entity.id) : nullptr;
    return record && record->entity == entity ? record : nullptr;
}

void PhysicsStatePart::Prefetch(Entity entity) const {
    if (const RecordSet* set = const_cast<PhysicsStatePart&>(*this).GetSparseSet(TypeOfSlot(entity)))
        set->Prefetch(entity.id);
}

const PhysicsData& PhysicsStatePart::ReadPhysicsData(Entity entity) const {
    const PhysicsRecord* record = FindRecord(entity);
    return record ? record->data : DEFAULT_DATA;
}

PhysicsData& PhysicsStatePart::GetPhysicsData(Entity entity, bool modifyStatic) {
    if (RecordSet* set = GetSparseSet(entity, modifyStatic)) return set->Get(entity.id).data;
    // The scratch record is reset on each such call, so nothing written through one stale handle
    // is seen through the next.
    return IsLiving(entity) ? Insert(entity, BodyType::NoPhysics, {}) : _scratch = {};
}

void PhysicsStatePart::SetupPhysicsBody(Entity entity, BodyType target) {
    if (target == BodyType::None) return RemovePhysicsBody(entity);
    // The data is passed by value, so it is already copied when `Insert` removes the old record.
    // Asking for the type the entity already has does nothing.
    if (ReadBodyType(entity) != target && IsLiving(entity)) Insert(entity, target, ReadPhysicsData(entity));
}

void PhysicsStatePart::RemovePhysicsBody(Entity entity) {
    RecordSet* set = GetSparseSet(entity, true);
    if (!set) return;
    // The collider goes first, while the record is still there to tell the physics world which
    // body to release.
    set->Get(entity.id).data.physicsBody.collider.Remove(entity);
    set->RemoveSwapBack(entity.id);
    GetBodyType(entity) = BodyType::None;
}

/// Takes the place of whatever record the id has: the entity's own, or one that a late write left of its last owner.
PhysicsData& PhysicsStatePart::Insert(Entity entity, BodyType bodyType, PhysicsData data) {
    // Looked up before anything changes, so that a type without a set is caught while the table
    // and the old record are intact.
    RecordSet& target = Require(GetSparseSet(bodyType, true), "set of a body type");
    const BodyType oldType = std::exchange(GetBodyType(entity), bodyType);
    // This runs even when old and new type are the same, as with a record left by an earlier owner
    // of the id. The removal moves another record into the gap, which is why references do not
    // survive it.
    if (RecordSet* oldSet = GetSparseSet(oldType, true)) oldSet->RemoveSwapBack(entity.id);
    return (target.EnsureGet(entity.id) = {entity, std::move(data)}).data;
}

}  // namespace GameLogic
