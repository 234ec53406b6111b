#include "game/meta/holder/SavingState.h"

#include "engine/platform/Preferences.h"
#include "runtime/core/Static.h"

namespace GameMeta::SavingState {
namespace {

void NotePreferences();

struct State {
    std::optional<WriteRefusal> saves;
    std::optional<WriteRefusal> preferences = RefusalOf(Engine::Preferences::WriteFailure());
    std::optional<Refusal> current = Combined();
    Event<> changed;
    Subscription preferencesWrites = Engine::Preferences::WriteFailureChanged().Subscribe([] { NotePreferences(); });

    [[nodiscard]] static std::optional<WriteRefusal> RefusalOf(const std::exception_ptr& failure) {
        if (!failure) return std::nullopt;
        return File::RefusalOf(failure);
    }

    [[nodiscard]] std::optional<Refusal> Combined() const {
        if (saves) return Refusal{.isProgress = true, .why = *saves};
        if (preferences) return Refusal{.isProgress = false, .why = *preferences};
        return std::nullopt;
    }

    void Update() {
        std::optional<Refusal> now = Combined();
        if (now == current) return;
        current = std::move(now);
        changed.Invoke();
    }
};

void NotePreferences() {
    State& state = Static<State>();
    state.preferences = State::RefusalOf(Engine::Preferences::WriteFailure());
    state.Update();
}

}  // namespace

const std::optional<Refusal>& Current() {
    return Static<State>().current;
}

Event<>& Changed() {
    return Static<State>().changed;
}

void NoteSaves(const std::exception_ptr& failure) {
    State& state = Static<State>();
    state.saves = State::RefusalOf(failure);
    state.Update();
}

}  // namespace GameMeta::SavingState
