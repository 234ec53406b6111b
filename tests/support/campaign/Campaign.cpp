/*
 * Plays levels one after another with a bot, spending between them, by standing in for the game's
 * flow. PlayNext fills and upgrades, then asks the game service to play; the service comes back
 * through GoToCore, which starts the battle in the harness. PlayRun then lets one bot play until
 * the run is won, lost or given up, moving on to next steps and reviving on the way. The
 * constructor registers this object as the flow, so the services depend on it until the destructor
 * takes it out again.
 */
#include "support/campaign/Campaign.h"

#include "engine/assets/Content.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stat_info/RegisterTypes.h"
#include "game/battle/stat_info/StatInfoConfig.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/world/StepChangePart.h"
#include "game/client/GameService.h"
#include "game/client/SpellDeckService.h"
#include "game/config/levels/LevelConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "generic/events/EngineEventHandler.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/model/GameModel.h"
#include "support/battle/Bot.h"
#include "support/campaign/Spending.h"

using namespace Corvantis;
using namespace GameLogic;

namespace Game {

namespace {

/// A step that is still undecided by then is given up.
constexpr float PATIENCE_SECONDS = 480;
constexpr float NEWCOMER_CAST_PERIOD = 2;

template <class Service>
Service& Get() {
    return ServiceLocator<Service>::Get();
}

void GoToNextStep() {
    // The save is taken here, when the lambda is made, while the finished step's battle still
    // exists. It is handed over later, to the battle that replaces it.
    const Action handOver = [save = BetweenLevelSave::Save()] { BattleHarness::Part<StepChangePart>().save = save; };
    Get<GameService>().Play({.levelToLoad = BattleHarness::Part<const LevelConfig>().levelData.nextLevelStep},
                            handOver);
}

/// As the defeat screen's revive does, without its price.
void Revive() {
    using namespace Ostrevan;
    // The model has to accept the change of status first; on a refusal the squad stays down.
    if (!GameMeta::GameModelHandler::SendEvent(
            ChangeActiveLevelStatusEvent(ActiveLevelStatus::Playing, EventPriority::Passive)))
        throw Exception("The revive was refused.");
    BattleHarness::Part<PlayerStatePart>().ReviveSquad();
}

// Sums health over the squad, so a dead character lowers the share through its full health alone:
// one at 60 of 100 beside a dead one that had 100 gives 60 / 200 = 0.3. An empty squad gives 0
// instead of a division by zero.
float HealthLeft() {
    const SquadData& squad = BattleHarness::Part<PlayerStatePart>().squadData;
    float left = 0;
    float full = 0;
    const std::vector<bool> dead = squad.GetDeadCharacters();
    for (int index = 0; index < CountOf(dead); ++index) {
        if (!dead[index]) {
            const LimitedStat health = StatEntityExt::ReadStat(squad.characters[index], StatType::Health).limitedStat;
            left += health.value;
            full += health.maxValue.Value();
        } else {
            full += squad.playerCharacterDatas[index].maxHealthAtDeath;
        }
    }
    return full > 0 ? left / full : 0;
}

}  // namespace

Campaign::Campaign(uint64_t seed) : _seed(seed) {
    Random::Shared().Seed(seed);
    Generic::EngineEventHandler::Initialize();
    RegisterStatInfoTypes();
    Engine::Content::Load<StatInfoConfig>("spells/StatInfo").RegisterAsService();
    ServiceLocator<IGameFlow>::Register(this);
    _battle.engine.Step();
}

Campaign::~Campaign() {
    // It holds on to this flow, and would steer the next campaign's battles without hearing how they end.
    ServiceLocator<GameService>::UnRegister();
    ServiceLocator<IGameFlow>::UnRegister(this);
}

bool Campaign::IsWon() const {
    return Get<GameService>().PassedLevelsCount() >= Get<GameService>().Length();
}

void Campaign::UnlockUpTo(int levelIndex) {
    // The index is also the number of levels before it: 3 marks levels 0, 1 and 2 as passed. It
    // overwrites the count, so it can lower it too.
    _battle.Model().LocationLevelsGameModel.PassedLevelsCount = levelIndex;
}

Campaign::Battle Campaign::PlayNext() {
    // The squad and decks come before the upgrades, since BuyUpgrades only pays for what is in
    // use.
    Spending::FillSquad();
    Spending::FillDecks();
    Spending::BuyUpgrades();

    auto& game = Get<GameService>();
    const LevelClientModel& level = Require(game.Last(), "level");
    if (!game.Play(level)) throw Exception("The run was refused.");
    Battle battle{.levelIndex = level.Index()};
    PlayRun(battle);
    game.Stop();
    _battle.engine.Step();
    return battle;
}

void Campaign::PlayRun(Battle& battle) {
    // One bot serves the whole run, so its random picks, heading and tap times carry on through
    // steps and revives. The seed moves on with each run: a campaign seeded with 7 uses 7, 8, 9,
    // so runs differ and yet can be repeated.
    Bot bot(_seed++);
    bot.moves = !idle;
    bot.casts = !idle;
    bot.circles = newcomer;
    bot.castPeriod = newcomer ? NEWCOMER_CAST_PERIOD : 0;
    while (true) {
        const Bot::Outcome outcome = bot.Play(_battle, PATIENCE_SECONDS);
        // Read before GoToNextStep replaces the battle and its clock. Each step overwrites the
        // last one's value.
        battle.seconds = GameWorld::Instance()->Time();
        if (outcome != Bot::Outcome::Defeated) battle.secondsInAll += battle.seconds;
        if (outcome == Bot::Outcome::StepWon) {
            GoToNextStep();
        } else if (outcome == Bot::Outcome::Defeated && battle.revives < freeRevives) {
            // Later falls leave the first value alone. With a win time of 300 and a first fall at
            // 220, it is 80.
            if (!battle.timeLeftAtFirstFall)
                battle.timeLeftAtFirstFall =
                    BattleHarness::Part<const LevelConfig>().levelData.winTime - GameWorld::Instance()->Time();
            ++battle.revives;
            Revive();
        } else {
            // A run that is still undecided when the bot's patience ends also lands here, and
            // counts as not won.
            battle.isWon = outcome == Bot::Outcome::LevelWon;
            if (battle.isWon) battle.healthLeft = HealthLeft();
            return;
        }
    }
}

Subscription Campaign::SubscribeStateChanged(StateChanged handler) {
    return _stateChanged.Subscribe(std::move(handler));
}

void Campaign::GoToCore(CorePayload payload) {
    // The old battle ends before the new one starts, and the callback runs last because it may
    // need the new battle's parts, as the hand-over in GoToNextStep does.
    ChangeState(GameStates::Core);
    _battle.Start(payload.settings);
    payload.loadedCallback.TryInvoke();
}

void Campaign::GoToMainMenu() {
    ChangeState(GameStates::MainMenu);
}

void Campaign::ChangeState(GameStates state) {
    _battle.End();
    // The exchange stores the new state and yields the old one, so a handler receives both and
    // already reads the new one from CurrentState.
    _stateChanged.Invoke(std::exchange(_state, state), state);
}

}  // namespace Game
