#pragma once

#include <optional>

#include "game/client/ClientModelList.h"
#include "game/client/IGameFlow.h"
#include "game/client/LevelClientModel.h"

namespace Game {

/// What is being played: nothing, a level, or the demonstration of a spell.
enum class GameMode { None, Core, Demo };
REFLECT_ENUM(GameMode, None, Core, Demo)

/// The levels of the map, and the way into and out of a battle. Leaving a battle for the menu ends the run, which pays
/// it out. Like every client service it is made on first use, by `ServiceLocator<GameService>::Get()`; it needs an
/// `IGameFlow`. Refusals are logged as errors.
class GameService {
public:
    Event<GameMode> ModeChanged;

    GameService();
    GameService(const GameService&) = delete;

    void Dispose() { _stateChanged.Dispose(); }

    /// Made before there are rules, it has no levels until the next change of state.
    [[nodiscard]] const ClientModelList<LevelClientModel>& Levels() const { return _levels; }
    [[nodiscard]] int Length() const { return _levels.Length(); }
    [[nodiscard]] const LevelClientModel& operator[](int index) const { return _levels[index]; }

    // These three are null when the list has no such level.
    [[nodiscard]] const LevelClientModel* Selected() const;
    /// The level of the run in progress.
    [[nodiscard]] const LevelClientModel* Activated() const;
    /// The first level that has not been won, or else the last.
    [[nodiscard]] const LevelClientModel* Last() const;
    [[nodiscard]] int PassedLevelsCount() const;

    [[nodiscard]] GameMode Mode() const { return _mode; }
    /// Whether the next battle is a demo.
    [[nodiscard]] bool IsDemo() const { return _isDemo; }
    void SetIsDemo(bool isDemo) { _isDemo = isDemo; }

    /// Selects the level, starts a run of it and goes into battle; false when the level is not open.
    bool Play(const LevelClientModel& model);
    /// Goes into a battle without starting a run: for the next step of the one in progress.
    void Play(GameLogic::GameWorldSettings settings, Action loadedCallback);
    /// False during a level.
    bool PlayDemo(GameLogic::GameWorldSettings settings, Action loadedCallback);
    void Stop();
    void TryStopDemo();

    /// A player who has never finished a game skips the menu: this starts their run, and gives the battle to go into.
    [[nodiscard]] std::optional<CorePayload> TryGetFirstPayload();

private:
    void TryFill();
    void UpdateMode(GameStates state);
    void OnStateChanged(GameStates previous, GameStates current);
    void TryEndActiveLevel();

    IGameFlow& _fsm;
    ClientModelList<LevelClientModel> _levels;
    GameMode _mode = GameMode::None;
    bool _isDemo = false;
    /// A demo is being left for a run that has already started, and that the return to the menu must not end.
    bool _isLeavingDemoForLevel = false;
    Subscription _stateChanged;
};

}  // namespace Game
