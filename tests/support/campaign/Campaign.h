#pragma once

#include <optional>
#include <vector>

#include "game/client/IGameFlow.h"
#include "support/battle/BattleHarness.h"

namespace Game {

/// The bot as a new player: it always plays the first level that it has not won, and between battles it fills its squad
/// and decks and buys what it can, through the services that the menus use. It takes no daily reward and walks past
/// the shop, so a real player has it easier; it revives only as often as `freeRevives` allows, and pays nothing for it.
class Campaign final : private IGameFlow {
public:
    struct Battle {
        int levelIndex = 0;
        bool isWon = false;
        /// Of its last step.
        float seconds = 0;
        /// Of all its steps.
        float secondsInAll = 0;
        int revives = 0;
        /// The share of the squad's full health that is left at the end: 0 for a lost run.
        float healthLeft = 0;
        /// Left on the clock of the step where the squad first fell; none if it never did.
        std::optional<float> timeLeftAtFirstFall;
    };

    /// Revives per run. A fall beyond them loses it.
    int freeRevives = 0;
    /// Stands still and never casts the active spell, as a player who has put the phone down.
    bool idle = false;
    /// Plays as one who has just installed the game: it steers in circles, whatever comes, and taps the spell button
    /// every 2 s. It still picks upgrades at random and spends as the others do.
    bool newcomer = false;

    explicit Campaign(uint64_t seed);
    ~Campaign() override;

    [[nodiscard]] bool IsWon() const;
    /// As if the levels before this one had been won, though with nothing that they would have paid.
    void UnlockUpTo(int levelIndex);
    /// Spends, and plays one run through all its steps and back to the menu.
    Battle PlayNext();

    [[nodiscard]] const Ostrevan::GameModel& Model() { return _battle.Model(); }

private:
    [[nodiscard]] GameStates CurrentState() const override { return _state; }
    Subscription SubscribeStateChanged(StateChanged handler) override;
    void GoToCore(CorePayload payload) override;
    void GoToMainMenu() override;
    void ChangeState(GameStates state);

    /// Fills in the outcome of `battle`.
    void PlayRun(Battle& battle);

    GameLogic::BattleHarness _battle;
    GameStates _state = GameStates::MainMenu;
    Event<GameStates, GameStates> _stateChanged;
    uint64_t _seed;
};

}  // namespace Game
