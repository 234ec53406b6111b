#pragma once

#include <memory>

#include "interop/rules/IGameModelChangeEvent.h"

namespace Ostrevan {

/// What a kind of event does with its priority.
enum class PriorityRule {
    /// Always `Passive`, and written so.
    Fixed,
    /// Chosen by the sender, written and read back.
    Recorded,
    /// Chosen by the sender but left out of the JSON, so it reads back `Passive`.
    Transient,
};

/// What all events have in common: their index and priority, their copy, and the tail of their JSON form.
template <class Self, PriorityRule RULE = PriorityRule::Fixed, class Interface = IGameModelChangeEvent>
class ChangeEvent : public Interface {
public:
    [[nodiscard]] int Index() const final { return _index; }
    void SetIndex(int index) final { _index = index; }

    [[nodiscard]] EventPriority GetEventPriority() const final { return _priority; }
    void SetEventPriority(EventPriority priority)
        requires(RULE == PriorityRule::Recorded)
    {
        _priority = priority;
    }

    [[nodiscard]] std::unique_ptr<IGameModelChangeEvent> Clone() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    static void Describe(TypeBuilder<Self>& type) {
        if constexpr (requires { &Self::SetCount; }) type.Property("Count", &Self::Count, &Self::SetCount);
        type.Property("Index", &Self::Index, &Self::SetIndex);
        if constexpr (RULE == PriorityRule::Fixed) {
            type.Property("EventPriority", &Self::GetEventPriority);
        } else if constexpr (RULE == PriorityRule::Recorded) {
            type.Property("EventPriority", &Self::GetEventPriority, &Self::SetEventPriority);
        }
    }

protected:
    /// An empty record, with index 0.
    ChangeEvent() = default;
    /// A made event, with index -1 until it is recorded.
    explicit ChangeEvent(EventPriority priority) : _index(-1), _priority(priority) {}

private:
    int _index = 0;
    EventPriority _priority = EventPriority::Passive;
};

/// A reward event. `Self` has `GivesTheSame(const Self&)`, and may narrow `IsCopyOf`.
template <class Self, PriorityRule RULE>
class RewardEvent : public ChangeEvent<Self, RULE, IGameModelRewardEvent> {
public:
    [[nodiscard]] bool ModelEquals(const IGameModelRewardEvent* other) const final {
        const auto* same = dynamic_cast<const Self*>(other);
        return same && AsSelf().GivesTheSame(*same);
    }

    [[nodiscard]] bool Equals(const IGameModelRewardEvent* other) const final {
        return ModelEquals(other) && this->Index() == other->Index() &&
               this->GetEventPriority() == other->GetEventPriority() &&
               AsSelf().IsCopyOf(static_cast<const Self&>(*other));
    }

    [[nodiscard]] bool IsCopyOf(const Self&) const { return true; }

protected:
    using ChangeEvent<Self, RULE, IGameModelRewardEvent>::ChangeEvent;

private:
    [[nodiscard]] const Self& AsSelf() const { return static_cast<const Self&>(*this); }
};

/// A reward event whose count is a member of its own.
template <class Self, PriorityRule RULE>
class CountedRewardEvent : public RewardEvent<Self, RULE> {
public:
    [[nodiscard]] int Count() const final { return _count; }
    void SetCount(int count) { _count = count; }

protected:
    CountedRewardEvent() = default;
    CountedRewardEvent(int count, EventPriority priority) : RewardEvent<Self, RULE>(priority), _count(count) {}

private:
    int _count = 0;
};

}  // namespace Ostrevan
