/*
 * Adds the developer commands that act on a running battle. `AddBattleCommands` registers them,
 * and a command looks up the battle's parts when it runs or when its options are listed, so it
 * keeps nothing of a battle between runs, apart from the parameters typed in. Those are plain
 * fields that the console edits through the pointers from `Variables`. Squad commands go through
 * `Player`, and both kill commands for the squad end in `KillCharacter`.
 */
#include <algorithm>

#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "engine/console/ConsoleCommand.h"
#include "game/app/cheats/Cheats.h"
#include "game/battle/characters/Character.h"
#include "game/battle/driver/GameInitializer.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/battle/world/GameCompletionStatePart.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;

namespace Game::Cheats {
namespace {

using Options = std::vector<std::string>;

// Asks the locator at each call and should not be cached in a command, since commands are
// registered without regard to a battle and the part may differ from one battle to the next.
PlayerStatePart& Player() {
    return ServiceLocator<PlayerStatePart>::Require();
}

/// The battle notices the empty health by itself.
void KillCharacter(Entity character) {
    // Subtracts exactly the health that is left: a character with 250 loses 250. Death then
    // follows by the same route as from a stat change, without a separate kill call.
    const StatsContext stats;
    stats.Sub(character, StatType::Health,
              LimitedStat::CreateValueDiff(stats.Read(character, StatType::Health).GetStatValue()));
}

struct GameWinCheat final : ConsoleCommand {
    GameWinCheat() { afterExecution = AfterExecution::CloseConsole; }

    void Execute() override {
        QLog::Log(this, "");
        ServiceLocator<GameCompletionStatePart>::Require().WinGameCheat();
    }
};

struct GameWinStageCheat final : ConsoleCommand {
    GameWinStageCheat() { afterExecution = AfterExecution::CloseConsole; }

    void Execute() override {
        QLog::Log(this, "");
        ServiceLocator<GameCompletionStatePart>::Require().WinGameStageCheat();
    }
};

struct DestroyAllMobsCheat final : ConsoleCommand {
    void Execute() override {
        // Mobs go through a kill request, unlike squad characters, whose health is emptied.
        for (const auto& [entity, mob] : Require(ArchetypesStateExt::GetArchetype<MobCharacter>(), "battle")) {
            DestroyStatePartExt::RequestKill(entity);
        }
    }
};

struct ReviveSquad final : ConsoleCommand {
    void Execute() override {
        // A defeated player is left alone: this revives squad members while the battle still goes
        // on, and does not take back a defeat.
        if (!Player().IsPlayerDefeated()) Player().ReviveSquad();
    }
};

struct KillRandomSquadCharacter final : ConsoleCommand {
    void Execute() override {
        // The test for someone alive must come before the random pick, which needs at least one
        // character to choose from.
        if (!Player().IsPlayerDefeated() && Player().squadData.HasAliveCharacters())
            KillCharacter(Player().GetRandomAliveCharacter());
    }
};

struct KillSquadCharacter final : ConsoleCommand {
    /// Among those alive.
    int characterId = 0;

    std::vector<CommandVariable> Variables() override { return {{"characterId", &characterId, &GetCharacterOptions}}; }

    void Execute() override {
        // The list is fetched once, so the range check and the pick see the same characters. With
        // three alive, 0 to 2 are accepted; 3 or a negative number does nothing.
        const auto alive = Player().AliveCharacters();
        if (!Player().IsPlayerDefeated() && characterId >= 0 && characterId < CountOf(alive))
            KillCharacter(At(alive, characterId));
    }

    static Options GetCharacterOptions() {
        // "0" is offered even when nobody is alive, and `Execute` then ignores it. With three
        // alive the options are 0, 1 and 2.
        Options options{"0"};
        for (int i = 1; i < CountOf(Player().AliveCharacters()); ++i) options.push_back(Text::ToString(i));
        return options;
    }
};

struct AddActiveSpellChargeCheat final : ConsoleCommand {
    int chargeToAdd = 100;

    std::vector<CommandVariable> Variables() override { return {{"chargeToAdd", &chargeToAdd}}; }
    void Execute() override { Player().squadData.AddActiveSpellCharge(static_cast<float>(chargeToAdd)); }
};

struct AddExperienceCheat final : ConsoleCommand {
    int experienceToAdd = 0;

    std::vector<CommandVariable> Variables() override { return {{"experienceToAdd", &experienceToAdd}}; }
    void Execute() override {
        ServiceLocator<PlayerExperienceStatePart>::Require().AddExperience(static_cast<float>(experienceToAdd));
    }
};

struct LevelUpCheat final : ConsoleCommand {
    int levelsToUp = 1;

    std::vector<CommandVariable> Variables() override { return {{"levelsToUp", &levelsToUp}}; }

    void Execute() override {
        PlayerExperienceStatePart& experience = ServiceLocator<PlayerExperienceStatePart>::Require();
        // One call for each level: 3 makes three calls, while 0 or a negative number makes none.
        for (int i = 0; i < levelsToUp; ++i) experience.AddExperienceToNextLevelCheat();
    }
};

struct AddInvulnerabilityCheat final : ConsoleCommand {
    // Shares the `applyTo` field with the character ids, so it must differ from all of them.
    static constexpr const char* ALL_IN_SQUAD = "AllInSquad";

    std::string applyTo;
    float duration = 86400;

    std::vector<CommandVariable> Variables() override {
        return {{"applyTo", &applyTo, &GetApplyToList}, {"duration", &duration}};
    }

    void Execute() override {
        QLog::Log(this, "Apply to '" + applyTo + "'");
        // Goes through the whole living squad without stopping at the first match, so characters
        // that share an id are all affected. A name that fits nobody changes nothing.
        for (const Entity character : Player().AliveCharacters()) {
            if (applyTo == ALL_IN_SQUAD || applyTo == IdOf(character))
                ArchetypesStateExt::Get<Invulnerability>(character).duration += duration;
        }
    }

    static Options GetApplyToList() {
        Options options{ALL_IN_SQUAD};
        for (const Entity character : Player().AliveCharacters()) options.push_back(IdOf(character));
        return options;
    }

    static const std::string& IdOf(Entity character) { return ArchetypesStateExt::Read<Character>(character).id; }
};

// The common part of the two tag commands: the `tag` parameter and the way to the world's tag set.
// It is not registered itself.
struct TagCheat : ConsoleCommand {
    std::string tag;

    std::vector<CommandVariable> Variables() override { return {{"tag", &tag}}; }

    [[nodiscard]] Generic::TagSet& WorldTags() const {
        // Stops an empty field here, so that neither command passes an empty tag to the set.
        if (tag.empty()) throw ArgumentException("No tag is given.");
        return *TagsStatePart::GetWorldTags().tags;
    }
};

struct AddTagCheat final : TagCheat {
    void Execute() override {
        QLog::Log(this, tag);
        WorldTags().Add(tag);
    }
};

struct RemoveTagCheat final : TagCheat {
    void Execute() override {
        QLog::Log(this, tag);
        WorldTags().Remove(tag);
    }
};

struct GameSpeedCheat final : ConsoleCommand {
    float speed = 0;

    std::vector<CommandVariable> Variables() override { return {{"speed", &speed, &SpeedOptions}}; }

    void Execute() override {
        GameInitializer& battles = ServiceLocator<GameInitializer>::Require();
        // Being registered is not enough, as `GameInitializer` can be there without a loaded
        // battle. The check stands before the assignment, so a refused command leaves the speed
        // alone.
        if (battles.CurrentState() != GameSceneState::Loaded) throw Exception("No battle is running.");
        QLog::Log(this, speed);
        battles.gameSpeed = speed;
    }

    static Options SpeedOptions() { return {"0.5", "1", "2", "5", "10", "20"}; }
};

}  // namespace

// Needs no battle: the constructors of these commands touch none of its services, so this can run
// during type registration.
void AddBattleCommands() {
    using ConsoleCommands::Add;
    Add<GameWinCheat>("Core/Game/Win Game");
    Add<GameWinStageCheat>("Core/Game/Win Stage");
    Add<DestroyAllMobsCheat>("Core/Mobs/Destroy All");
    Add<ReviveSquad>("Core/Squad/Revive ALL");
    Add<KillRandomSquadCharacter>("Core/Squad/Kill Random player character");
    Add<KillSquadCharacter>("Core/Squad/Kill player character...");
    Add<AddActiveSpellChargeCheat>("Core/Squad/Add Active Spell Charge...");
    Add<AddExperienceCheat>("Core/Stats/Add Exp...");
    Add<LevelUpCheat>("Core/Stats/Level Up");
    Add<AddInvulnerabilityCheat>("Core/Stats/Invulnerability...");
    Add<AddTagCheat>("Core/Tag/Add...");
    Add<RemoveTagCheat>("Core/Tag/Remove...");
    Add<GameSpeedCheat>("Core/Time/Game speed...");
}

}  // namespace Game::Cheats
