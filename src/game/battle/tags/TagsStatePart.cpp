/*
 * Sets up the tags of a battle: the constructor registers the storage and the mapping, and
 * `Initialize` makes the world's own tagged entity. The static getters find the state part through
 * the service locator, and `TagsExt` puts other entities below the world's tags by default.
 */
#include "game/battle/tags/TagsStatePart.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/characters/Character.h"
#include "generic/tags/TagsSettings.h"

using namespace Corvantis;
using namespace Generic;

namespace GameLogic {

namespace {

constexpr int TAGGED_CAPACITY = 128;

}  // namespace

GameConditionContext::GameConditionContext(Entity target) : ConditionContext(target, TagsStatePart::GetWorldTags()) {
    characterOwner = ArchetypesStateExt::Read<CharacterOwner>(target).character;
}

TagsStatePart::TagsStatePart(TagsConfigData startTags)
    : _startTags(std::move(startTags)),
      _mapping(std::make_unique<TagsMapping>(ServiceLocator<const TagsSettings>::Require())) {
    ArchetypesStateExt::RegisterArchetype<Tagged>(TAGGED_CAPACITY);
    ServiceLocator<TagsMapping>::Register(_mapping.get());
}

TagsStatePart::~TagsStatePart() {
    // Runs before the members are destroyed, so the locator never keeps a pointer to a freed
    // mapping.
    ServiceLocator<TagsMapping>::UnRegister(_mapping.get());
}

void TagsStatePart::Initialize() {
    _worldTagsEnt = Entity::Create("World Tags");
    // The empty parent is passed explicitly, since the shorter overload would make the world's
    // entity its own parent.
    _worldTags = TagsExt::MakeTagged(_worldTagsEnt, Entity::EMPTY);
    _worldContext = ConditionContext(_worldTagsEnt, _worldTags);
    // The context was built before this, yet sees these tags, because copies of a record share one
    // set.
    _startTags.Apply(_worldTags);
}

const Tagged& TagsStatePart::GetWorldTags() {
    return ServiceLocator<TagsStatePart>::Require()._worldTags;
}

Entity TagsStatePart::GetWorldTagsEntity() {
    return ServiceLocator<TagsStatePart>::Require()._worldTagsEnt;
}

const ConditionContext& TagsStatePart::GetWorldContext() {
    return ServiceLocator<TagsStatePart>::Require()._worldContext;
}

Tagged& TagsExt::MakeTagged(Entity entity) {
    return MakeTagged(entity, TagsStatePart::GetWorldTagsEntity());
}

Tagged& TagsExt::MakeTagged(Entity entity, Entity parent) {
    Tagged& tagged = ArchetypesStateExt::Get<Tagged>(entity);
    tagged.Init(parent);
    return tagged;
}

Entity TagsExt::GetTaggedParent(Entity entity) {
    const Entity parent = Tagged::Of(entity).parent;
    return DestroyStatePartExt::IsAlive(parent) ? parent : TagsStatePart::GetWorldTagsEntity();
}

}  // namespace GameLogic
