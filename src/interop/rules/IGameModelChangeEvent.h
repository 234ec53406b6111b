#pragma once

#include <memory>

#include "runtime/reflection/Reflect.h"

namespace Ostrevan {

struct GameModel;
class RulesCheck;

/// How soon a recorded event must reach the disk or the backend.
enum class EventPriority { Passive, Immediately };
REFLECT_ENUM(EventPriority, Passive, Immediately)

/// One action of the player or of the battle: the only way in which the model changes.
/// The device and the backend both apply it, so it reads nothing but the model, the registered rules and server time.
class IGameModelChangeEvent {
public:
    virtual ~IGameModelChangeEvent() = default;

    /// Its place in the batch in which it was recorded.
    [[nodiscard]] virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    [[nodiscard]] virtual EventPriority GetEventPriority() const = 0;

    [[nodiscard]] virtual std::unique_ptr<IGameModelChangeEvent> Clone() const = 0;

    /// Whether it could be applied now. Changes nothing, and gives no reason.
    [[nodiscard]] virtual bool Try(const GameModel& model) const = 0;
    /// Relies on a successful `Try`.
    void Execute(GameModel& model) const { ApplyExecute(model); }

    bool TryExecute(GameModel& model) const {
        if (!Try(model)) return false;
        Execute(model);
        return true;
    }

protected:
    virtual void ApplyExecute(GameModel& model) const = 0;
};

/// An event that can stand in a reward.
class IGameModelRewardEvent : public IGameModelChangeEvent {
public:
    /// The amount shown beside the reward's icon.
    [[nodiscard]] virtual int Count() const = 0;

    /// Whether it gives the same: index and priority aside, and lists by their content.
    [[nodiscard]] virtual bool ModelEquals(const IGameModelRewardEvent* other) const = 0;
    /// Whether it is a copy: all members equal, and lists the very same.
    [[nodiscard]] virtual bool Equals(const IGameModelRewardEvent* other) const = 0;

    /// Fails unless it names what the rules have and gives a bounded amount of it.
    virtual void CheckReward(RulesCheck& check) const = 0;
    /// Fails unless the game could have sent it: it sends most kinds only as the rewards of its rules.
    virtual void CheckSent(RulesCheck& check) const { CheckReward(check); }

    REFLECT(IGameModelRewardEvent, (IGameModelChangeEvent))
};

}  // namespace Ostrevan
