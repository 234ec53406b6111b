/*
 * Runs a battle with its views in step, for tests that need both. The constructor registers the
 * view types and installer, Play moves the battle on, and the static helpers change the state
 * parts of the current battle, so it must have started by then.
 */
#include "support/view/ShownBattle.h"

#include "engine/assets/Content.h"
#include "game/battle/characters/IMobSpawner.h"
#include "game/battle/characters/MobCharacterConfig.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/view/core/ViewStatePart.h"
#include "game/view/entities/RegisterTypes.h"
#include "support/battle/Bot.h"
#include "support/crowd/BareCrowd.h"

using namespace Corvantis;

namespace GameLogic {

ShownBattle::ShownBattle() {
    RegisterViewTypes();
    ServiceLocator<IViewInstaller>::Create<ViewInstaller>();
}

void ShownBattle::Play(float seconds) {
    // A part of a tick is played whole: with ticks of 0.1, 0.25 seconds take three.
    for (float time = 0; time < seconds; time += TICK) {
        Tick();
        engine.Step(TICK);
    }
}

void ShownBattle::EmpowerSquad() {
    Bot bot;
    // Ends only once the bot's choices leave no spell unlearned.
    while (Part<PlayerUpgradeStatePart>().GetUnLearnedSpells().Count() > 0) {
        Part<PlayerExperienceStatePart>().LevelUp(1);
        bot.ChooseUpgrades();
    }
    for (const Entity character : Part<PlayerStatePart>().AliveCharacters()) {
        // Characters that join the squad later are not covered.
        ArchetypesStateExt::Get<Invulnerability>(character).duration = 1e6f;
    }
}

void ShownBattle::Surround(std::initializer_list<std::string_view> mobKeys, int count, float spacing) {
    constexpr int LEFT_TO_THE_SQUAD = 20;
    const Vec2 centre = Part<PlayerStatePart>().squadData.averagePosition;
    for (int i = 0; i < count; ++i) {
        // The keys take turns: of three, mob 4 gets the second. The list must not be empty unless
        // count is zero.
        const auto& kind = Engine::Content::Load<MobCharacterConfig>(mobKeys.begin()[i % mobKeys.size()]);
        const Vec2 offset = BareCrowd::OnSpiral(i + LEFT_TO_THE_SQUAD, spacing);
        // The negated offset turns each mob towards the centre.
        Part<IMobSpawner>().SpawnMob(centre + offset, std::atan2(-offset.y, -offset.x), kind, 0, OutOfBoundsBhv::Shift);
    }
}

}  // namespace GameLogic
