#include "support/campaign/Campaign.h"

#include "engine/assets/Content.h"
#include "game/battle/stat_info/RegisterTypes.h"
#include "game/battle/stat_info/StatInfoConfig.h"
#include "game/battle/world/StepChangePart.h"
#include "game/client/GameService.h"
#include "game/client/SpellDeckService.h"
#include "game/config/levels/LevelConfig.h"
#include "generic/events/EngineEventHandler.h"
#include "support/battle/Bot.h"

using namespace Corvantis;
using namespace GameLogic;

namespace Game {

namespace {

/// A step that is still undecided by then is given up.
constexpr float PATIENCE_SECONDS = 480;

template <class Service>
Service& Get() {
    return ServiceLocator<Service>::Get();
}

void FillSquad() {
    auto& squad = Get<SquadService>();
    for (const SquadSlotClientModel& slot : squad.Slots()) {
        for (const CharacterClientModel& character : squad.Characters().Characters()) {
            if (slot.IsEmpty() && !squad.IsUsed(character) && squad.CanApply(slot, character))
                squad.Apply(slot, character);
        }
    }
}

void FillDecks() {
    auto& decks = Get<SpellDeckService>();
    for (const SpellDeckService::Deck& deck : decks.SquadSlotToDeckSlots()) {
        for (const auto& slot : deck) {
            for (const SpellClientModel& spell : decks.Spells().Spells()) {
                if (decks.CanApply(*slot, spell)) decks.Apply(*slot, spell);
            }
        }
    }
}

void UpgradeThoseAt(int level, auto& service, const auto& models, const auto& holder) {
    for (const auto& model : models) {
        if (model.Level() == level && holder.IsUsed(model) && service.CanUpgrade(model)) service.Upgrade(model);
    }
}

/// For what is in use, and the lowest levels first, since they are the cheapest.
void BuyUpgrades() {
    auto& characters = Get<CharacterService>();
    auto& spells = Get<SpellService>();
    for (int level = 1; level < std::max(characters[0].MaxLevel(), spells[0].MaxLevel()); ++level) {
        UpgradeThoseAt(level, characters, characters.Characters(), Get<SquadService>());
        UpgradeThoseAt(level, spells, spells.Spells(), Get<SpellDeckService>());
    }
}

void GoToNextStep() {
    const Action handOver = [save = BetweenLevelSave::Save()] { BattleHarness::Part<StepChangePart>().save = save; };
    Get<GameService>().Play({.levelToLoad = BattleHarness::Part<const LevelConfig>().levelData.nextLevelStep},
                            handOver);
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
    ServiceLocator<IGameFlow>::UnRegister(this);
}

bool Campaign::IsWon() const {
    return Get<GameService>().PassedLevelsCount() >= Get<GameService>().Length();
}

Campaign::Battle Campaign::PlayNext() {
    FillSquad();
    FillDecks();
    BuyUpgrades();

    auto& game = Get<GameService>();
    const LevelClientModel& level = Require(game.Last(), "level");
    if (!game.Play(level)) throw Exception("The run was refused.");
    const bool isWon = PlayRun();
    const float seconds = GameWorld::Instance()->Time();
    game.Stop();
    _battle.engine.Step();
    return {level.Index(), isWon, seconds};
}

bool Campaign::PlayRun() {
    Bot bot(_seed++);
    while (true) {
        const Bot::Outcome outcome = bot.Play(_battle, PATIENCE_SECONDS);
        if (outcome != Bot::Outcome::StepWon) return outcome == Bot::Outcome::LevelWon;
        GoToNextStep();
    }
}

Subscription Campaign::SubscribeStateChanged(StateChanged handler) {
    return _stateChanged.Subscribe(std::move(handler));
}

void Campaign::GoToCore(CorePayload payload) {
    ChangeState(GameStates::Core);
    _battle.Start(payload.settings);
    payload.loadedCallback.TryInvoke();
}

void Campaign::GoToMainMenu() {
    ChangeState(GameStates::MainMenu);
}

void Campaign::ChangeState(GameStates state) {
    _battle.End();
    _stateChanged.Invoke(std::exchange(_state, state), state);
}

}  // namespace Game
