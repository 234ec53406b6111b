/*
 * Moves items to the squad and triggers them there. Each tick takes a snapshot of the living
 * characters in `_contextBuffer`, with one box around their magnet ranges, and the other steps
 * read only that. An item goes from WaitingToMagnetizeItem to MagnetizeItem once a character
 * attracts it, and from then on flies until it is within interaction range. The snapshot has to
 * come first, and nothing else runs when it is empty.
 */
#include "game/battle/interactions/InteractionItemSystem.h"

#include <algorithm>

#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/characters/ISquad.h"
#include "game/battle/objects/Interaction.h"
#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/stats/StatsContext.h"
#include "game/config/settings/InteractionSettingsConfig.h"

using namespace Corvantis;
using namespace Corvantis::ArchetypesStateExt;
using namespace Generic;
using Float2MathExt::SqrDistance;

namespace GameLogic {

void InteractionItemSystem::Update(float deltaTime) {
    UpdateContextBuffer();
    // ContextToFollow dereferences the nearest context, so the buffer may not be empty past this
    // point.
    if (_contextBuffer.empty()) return;
    BeginMagnetizeItems();
    MagnetizeItems(deltaTime);
}

void InteractionItemSystem::UpdateContextBuffer() {
    const StatsContext stats;
    _contextBuffer.clear();
    for (const Entity character : ServiceLocator<ISquad>::Require().AliveCharacters()) {
        const float radius = ColliderExt::ReadCircleColliderRadius(character);
        // Added to both stats, which therefore count from the edge of the collider: a radius of
        // 0.5 and a magnet stat of 3 attract items up to 3.5 from the centre.
        const TargetCharacterContext context{
            .entity = character,
            .position = PhysicsStatePartExt::ReadPosition(character),
            .magnetRange = radius + stats.Read(character, StatType::InteractionMagnet_Range).Stat().PositiveValue(),
            .interactionRange = radius + stats.Read(character, StatType::Interaction_Range).Stat().PositiveValue()};

        const BoundingBox box(context.position, context.magnetRange);
        // The first character replaces last tick's box. Merging alone would let the box grow along
        // the squad's path.
        if (_contextBuffer.empty()) _magnetBoundingBox = box;
        _magnetBoundingBox.Merge(box);
        _contextBuffer.push_back(context);
    }
}

void InteractionItemSystem::BeginMagnetizeItems() const {
    auto& waiting = Require(GetArchetype<WaitingToMagnetizeItem>());
    for (int i = 0; i < waiting.Count();) {
        const Entity item = waiting.Elements()[i].entity;
        const TargetCharacterContext* attractor = FindAttractor(PhysicsStatePartExt::ReadPosition(item));
        if (attractor && !DestroyStatePartExt::HasDestroyOrKillRequest(item)) {
            Get<MagnetizeItem>(item).target = attractor->entity;
            // The last element takes the place of the removed one, so `i` stays put to look at
            // that one next.
            waiting.RemoveSwapBackElement(item);
        } else {
            ++i;
        }
    }
}

void InteractionItemSystem::MagnetizeItems(float deltaTime) const {
    const float step = ServiceLocator<const InteractionSettingsConfig>::Require().magnetizeSpeed * deltaTime;
    for (auto& [item, flight] : Require(GetArchetype<MagnetizeItem>())) {
        // An item may linger after its interaction has asked for its removal. Without this check
        // it would interact again.
        if (DestroyStatePartExt::HasDestroyOrKillRequest(item)) continue;
        const Vec2 position = PhysicsStatePartExt::ReadPosition(item);
        const TargetCharacterContext& target = ContextToFollow(flight.target, position);
        flight.target = target.entity;

        // Arrival is tested before the move, so an item that comes into range by its step
        // interacts on the next tick at the earliest.
        if (SqrDistance(position, target.position) <= target.interactionRange * target.interactionRange) {
            Require(Read<InteractionObjectHandler>(item).interaction, "interaction").InteractWith(item, target.entity);
        } else {
            PhysicsStatePartExt::SetPosition(item, Float2MathExt::MoveTowards(position, target.position, step));
        }
    }
}

const InteractionItemSystem::TargetCharacterContext* InteractionItemSystem::FindAttractor(Vec2 itemPosition) const {
    // One test against the shared box spares distant items the loop over the squad.
    if (!_magnetBoundingBox.Overlaps(itemPosition)) return nullptr;
    for (const TargetCharacterContext& context : _contextBuffer) {
        // The first match in squad order wins, even if a later character is nearer.
        if (SqrDistance(itemPosition, context.position) <= context.magnetRange * context.magnetRange) return &context;
    }
    return nullptr;
}

const InteractionItemSystem::TargetCharacterContext& InteractionItemSystem::ContextToFollow(Entity target,
                                                                                            Vec2 itemPosition) const {
    const auto same = std::ranges::find(_contextBuffer, target, &TargetCharacterContext::entity);
    // An item keeps its target while that lives, even when another character comes closer.
    if (same != _contextBuffer.end()) return *same;
    return *std::ranges::min_element(_contextBuffer, {},
                                     [&](const auto& context) { return SqrDistance(itemPosition, context.position); });
}

}  // namespace GameLogic
