#pragma once

#include "interop/events/ChangeEvent.h"
#include "interop/model/LocationLevelsGameModel.h"

namespace Ostrevan {

/// Chooses an open level on the map. Refused for the one that is already chosen.
class SelectLevelEvent final : public ChangeEvent<SelectLevelEvent> {
public:
    SelectLevelEvent() = default;
    explicit SelectLevelEvent(int levelIndex) : ChangeEvent(EventPriority::Passive), levelIndex(levelIndex) {}

    int levelIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(SelectLevelEvent, (IGameModelChangeEvent), levelIndex)
};

/// Starts a run of the chosen level.
class PlaySelectedLevelEvent final : public ChangeEvent<PlaySelectedLevelEvent, PriorityRule::Recorded> {
public:
    PlaySelectedLevelEvent() = default;
    explicit PlaySelectedLevelEvent(EventPriority eventPriority) : ChangeEvent(eventPriority) {}

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(PlaySelectedLevelEvent, (IGameModelChangeEvent))
};

/// Reports how the run stands. A victory is final, and a defeat gives way only to playing on.
class ChangeActiveLevelStatusEvent final : public ChangeEvent<ChangeActiveLevelStatusEvent, PriorityRule::Recorded> {
public:
    ChangeActiveLevelStatusEvent() = default;
    ChangeActiveLevelStatusEvent(ActiveLevelStatus activeLevelStatus, EventPriority eventPriority)
        : ChangeEvent(eventPriority), activeLevelStatus(activeLevelStatus) {}

    ActiveLevelStatus activeLevelStatus = ActiveLevelStatus::Playing;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(ChangeActiveLevelStatusEvent, (IGameModelChangeEvent), activeLevelStatus)
};

/// Pays for a new offer of upgrades.
class RefreshSpellCardsEvent final : public ChangeEvent<RefreshSpellCardsEvent, PriorityRule::Recorded> {
public:
    RefreshSpellCardsEvent() = default;
    explicit RefreshSpellCardsEvent(EventPriority eventPriority) : ChangeEvent(eventPriority) {}

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(RefreshSpellCardsEvent, (IGameModelChangeEvent))
};

/// Pays for playing on after a defeat.
class RevivePlayerEvent final : public ChangeEvent<RevivePlayerEvent, PriorityRule::Recorded> {
public:
    RevivePlayerEvent() = default;
    explicit RevivePlayerEvent(EventPriority eventPriority) : ChangeEvent(eventPriority) {}

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(RevivePlayerEvent, (IGameModelChangeEvent))
};

/// Closes the run and pays it out. One that was not won counts as lost.
class EndActiveLevelEvent final : public ChangeEvent<EndActiveLevelEvent> {
public:
    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(EndActiveLevelEvent, (IGameModelChangeEvent))
};

}  // namespace Ostrevan
