/*
 * Runs spells in a small battle world and keeps a record of their effects. The arena is itself the
 * squad, the mob spawner and the view binder that it registers, so hits, views and summons reach
 * it as calls to its own overrides. Characters are added first, a spell is cast from one of them,
 * and stepping the world then fills the lists that the queries filter.
 */
#include "support/spells/SpellArena.h"

#include <regex>

#include <fmt/format.h>

#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "engine/assets/Content.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/hits/DestroySystemGroup.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/hits/HitSystemGroup.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsGroups.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/casts/RegisterTypes.h"
#include "game/battle/spells/patterns/SpellConfig.h"
#include "game/battle/spells/state/SpellStateParts.h"
#include "game/battle/spells/systems/SpellSystemGroup.h"
#include "game/battle/tags/TagsStatePart.h"
#include "generic/tags/TagsSettings.h"

namespace GameLogic {

using namespace Corvantis;
using namespace Engine;

SpellArena::SpellArena() {
    RegisterSpellTypes();
    ServiceLocator<const Generic::TagsSettings>::Register(&Content::Load<Generic::TagsSettings>("settings/Tags"));
    // These three are registered before the world is initialized, so that its parts and systems
    // can already find them.
    ServiceLocator<ISquad>::Register(static_cast<ISquad*>(this));
    ServiceLocator<IMobSpawner>::Register(static_cast<IMobSpawner*>(this));
    ServiceLocator<IViewBinder>::Register(static_cast<IViewBinder*>(this));
    SetEntitiesCapacity(64);
    // The class is final and its bases are built by now, so virtual calls made from here reach the
    // overrides below.
    Initialize();
}

SpellArena::~SpellArena() {
    // The world is taken down while its services can still be found, and only then are they
    // withdrawn.
    DeInitialize();
    ServiceLocator<ISquad>::UnRegister();
    ServiceLocator<IMobSpawner>::UnRegister();
    ServiceLocator<IViewBinder>::UnRegister();
}

Entity SpellArena::AddHero(Vec2 position, float rotation) {
    // A hero is a character that also joins the squad, which is what the arena reports as the
    // alive characters; a mob never enters it.
    return _squad.emplace_back(AddCharacter(GameGroupType::Player, position, rotation));
}

Entity SpellArena::AddMob(Vec2 position, float rotation) {
    return AddCharacter(GameGroupType::Mob, position, rotation);
}

Entity SpellArena::AddPost(Vec2 position) {
    const Entity post = AddMob(position);
    // The post begins as a mob with a dynamic collider. The kinematic one applied here has the
    // same form and the same filter, so the post is still hit as a mob.
    ColliderExt::ApplyKinematicCollider(post, _form, {GameGroupExt::GetCollisionFilter(GameGroupType::Mob)});
    return post;
}

Entity SpellArena::Cast(std::string_view name, Entity caster) {
    return Content::Load<SpellConfig>(fmt::format("spells/{}", name)).Spawn(caster);
}

Entity SpellArena::CastPattern(std::string_view members, Entity caster, std::string_view stats) {
    // Loaded assets stay, so no two arenas of one test may use the same name.
    const std::string name = fmt::format("Pattern{}", ++Static<int, SpellArena>());
    // The given members are pasted in as they are, so they must be valid JSON members without the
    // braces around them. An empty object for the stats adds none.
    const std::string text = fmt::format(R"({{"$type": "SpellConfig", "stats": {{"elements": {}}}, "spellSpawner": {{
                           "transformPattern": {{"localSpace": "Character"}},
                           "spellPattern": {{"$type": "SpellPattern", {}}}}}}})",
                                         stats, members);
    // The views that it names are marks, which the arena records instead of showing; each needs a template all the
    // same.
    const std::regex view(R"re("(?:oneShotView|view)": "([^"]+)")re");
    // The match iterators point into the text, which therefore has to stay alive and unchanged
    // during the loop. A member "view": "Spark" makes the loop write Spark.template.json with an
    // empty object; a view named twice is just written twice.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), view); match != std::sregex_iterator(); ++match) {
        _content.Write((*match)[1].str() + ".template.json", "{}");
    }
    _content.Write(name + ".json", text);
    // The spell and its templates are on disk before the folder is mounted and the spell loaded by
    // name.
    Content::Mount(_content.GetPath());
    return Content::Load<SpellConfig>(name).Spawn(caster);
}

void SpellArena::AddWorldTag(const char* tag) {
    TagsConfigData::Create({tag}).Apply(TagsStatePart::GetWorldTags());
}

void SpellArena::Step(int ticks, float deltaTime) {
    for (int i = 0; i < ticks; ++i) Update(deltaTime);
}

// Stops at the first tick that reaches the time, so it may end up to one tick late. If ticks add
// 0.033, running from 0 until 0.1 takes four of them, as three give only 0.099. A time already
// reached runs nothing.
void SpellArena::RunUntil(float time) {
    while (Time() < time) Step();
}

std::vector<SpellArena::Hit> SpellArena::HitsOn(Entity target) const {
    std::vector<Hit> found;
    std::ranges::copy_if(hits, std::back_inserter(found), [=](const Hit& hit) { return hit.target == target; });
    return found;
}

// Adds up the recorded hits only: damage taken while recording was off is not in it, and a target
// without hits gives 0.
float SpellArena::DamageTo(Entity target) const {
    float damage = 0;
    for (const Hit& hit : HitsOn(target)) damage += hit.damage;
    return damage;
}

std::vector<SpellArena::Shown> SpellArena::ShownAs(std::string_view view) const {
    std::vector<Shown> found;
    // Matching the end lets a test name a view without the front of its key. The order of showing
    // is kept.
    std::ranges::copy_if(shown, std::back_inserter(found), [=](const Shown& one) { return one.view.ends_with(view); });
    return found;
}

int SpellArena::EntityCount() const {
    return ServiceLocator<EntitiesState>::Require().EntitiesCount();
}

void SpellArena::AddStateParts() {
    // The base world's own parts go in before those of the battle.
    EntityWorld::AddStateParts();
    AddStatePart<TagsStatePart>();
    AddStatePart<DestroyStatePart>();
    AddStatePart<GenericStatePart>();
    AddStatePart<StatStatePart>();
    AddStatePart<PhysicsStatePartGroup>();
    AddStatePart<CharactersStatePart>();
    AddStatePart<HitStatePart>();
    AddStatePart<SpellStatePart>();
    AddStatePart<SpellActionStatePart>();
    AddStatePart<SpellCastStatePart>();
    AddStatePart<SpellAimTargetQueryStatePart>();
}

void SpellArena::AddSystems() {
    AddSystem<OverrideSpeedSystem>();
    AddSystemGroup<PhysicsSystemGroup>();
    AddSystemGroup<SpellSystemGroup>();
    AddSystemGroup<HitSystemGroup>();
    AddSystemGroup<DestroySystemGroup>();
}

void SpellArena::OnDamageReceived() {
    // The dead leave the squad before the recording check, so the squad stays right even while
    // nothing is noted.
    std::erase_if(_squad, DestroyStatePartExt::IsDead);
    if (!isRecording) return;
    for (const auto& [target, received] : ServiceLocator<Archetype<DamageReceived>>::Require()) {
        // The total is taken once per target and update: two hits of 10 in one update are meant to
        // appear as a single entry of 20.
        hits.push_back({Time(), target, received.totalDamage});
    }
}

Entity SpellArena::SpawnMob(Vec2 position, float rotation, const MobCharacterConfig&, int, OutOfBoundsBhv) {
    summons.push_back(position);
    // The summon is a real mob of the arena's plain kind; the config and the remaining arguments
    // have no effect on it.
    return AddMob(position, rotation);
}

void SpellArena::SetupView(Entity entity, const ViewTemplate& view) {
    InstantiateView(view, HitContext{.source = entity});
}

void SpellArena::InstantiateView(const ViewTemplate& view, const HitContext& context) {
    if (isRecording) shown.push_back({Time(), view.key, context});
}

void SpellArena::InstantiateView(const ViewTemplate& view, const DelayedParticleContext& context) {
    // Delayed particles are noted by the hit context inside them, so both kinds of view end up in
    // the same list.
    InstantiateView(view, context.hitContext);
}

Entity SpellArena::AddCharacter(GameGroupType group, Vec2 position, float rotation) {
    using enum MobStatType;
    // Every character gets the same stats whatever its group. The health is high so that damage
    // can add up over many hits before anyone dies.
    const StatGroupCutData<MobStatType> stats{{Health, {HEALTH}},    {MovementSpeed, {50}},  {Mass, {1}},
                                              {LinearDamping, {10}}, {AngularDamping, {10}}, {ColliderScale, {1}}};
    const Entity character = Entity::Create();
    GenericStatePartExt::GetGameGroup(character).gameGroup = group;
    TagsExt::MakeTagged(character);
    StatGroupDataExt::AddOrCreate(stats, character);
    // The group picks the collision filter, so heroes and mobs differ here although they share one
    // form.
    ColliderExt::ApplyDynamicCollider(character, _form, {GameGroupExt::GetCollisionFilter(group)});
    PhysicsStatePartExt::SetPositionAndRotation(character, position, rotation);
    return character;
}

}  // namespace GameLogic
