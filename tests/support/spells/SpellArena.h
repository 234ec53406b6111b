#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corvantis/world/EntityWorld.h"
#include "game/battle/characters/IMobSpawner.h"
#include "game/battle/characters/ISquad.h"
#include "game/battle/display/ViewExt.h"
#include "game/battle/physics/ColliderForms.h"
#include "game/battle/physics/GameGroup.h"
#include "support/core/TempDirectory.h"

namespace GameLogic {

class SpellConfig;

/// A running world with spells, hits and physics, in which nobody moves or dies unless the test says so.
/// It notes what the spells do: whom they hurt, what they show and what they summon.
class SpellArena final : public Corvantis::EntityWorld, ISquad, IMobSpawner, IViewBinder {
public:
    static constexpr float TICK = 0.033f;
    static constexpr float HEALTH = 1000;

    /// All the damage that one target took in one update.
    struct Hit {
        float time = 0;
        Entity target;
        float damage = 0;
    };

    struct Shown {
        float time = 0;
        std::string view;
        /// Empty but for the source, which is the entity, for the view of a body.
        HitContext context;
    };

    std::vector<Hit> hits;
    std::vector<Shown> shown;
    std::vector<Vec2> summons;
    /// Without it the lists stay as they are, and a tick's allocations are the spells' own.
    bool isRecording = true;

    SpellArena();
    ~SpellArena() override;

    // Both have a radius of 0.5 and carry the spell stats as every character does.
    Entity AddHero(Vec2 position = {}, float rotation = 0);
    Entity AddMob(Vec2 position, float rotation = 0);
    /// A mob that no push moves.
    Entity AddPost(Vec2 position);

    /// Starts a shipped spell, by its key below "spells/".
    Entity Cast(std::string_view name, Entity caster);
    /// Starts a spell whose `SpellPattern` has these JSON members. It follows its caster.
    Entity CastPattern(std::string_view members, Entity caster, std::string_view stats = "{}");
    void AddWorldTag(const char* tag);

    void Step(int ticks = 1, float deltaTime = TICK);
    void RunUntil(float time);

    [[nodiscard]] std::vector<Hit> HitsOn(Entity target) const;
    [[nodiscard]] float DamageTo(Entity target) const;
    /// The views whose key ends so.
    [[nodiscard]] std::vector<Shown> ShownAs(std::string_view view) const;
    [[nodiscard]] int EntityCount() const;

private:
    void AddStateParts() override;
    void AddSystems() override;

    [[nodiscard]] std::span<const Entity> AliveCharacters() const override { return _squad; }
    [[nodiscard]] Entity GetRandomAliveCharacter() const override { return _squad.empty() ? Entity() : _squad.front(); }
    void OnDamageReceived() override;

    Entity SpawnMob(Vec2 position, float rotation, const MobCharacterConfig&, int, OutOfBoundsBhv) override;
    void OnMobDestroyed(MobCharacter) override {}

    void SetupView(Entity entity, const ViewTemplate& view) override;
    void InstantiateView(const ViewTemplate& view, const HitContext& context) override;
    void InstantiateView(const ViewTemplate& view, const DelayedParticleContext& context) override;

    Entity AddCharacter(GameGroupType group, Vec2 position, float rotation);

    CircleForm _form;
    std::vector<Entity> _squad;
    TempDirectory _content;
};

}  // namespace GameLogic
