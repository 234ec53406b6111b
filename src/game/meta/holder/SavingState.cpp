#include "game/meta/holder/SavingState.h"

#include "runtime/core/Static.h"

namespace GameMeta::SavingState {
namespace {

struct State {
    bool isRefused = false;
    Event<bool> changed;
};

}  // namespace

bool IsRefused() {
    return Static<State>().isRefused;
}

Event<bool>& Changed() {
    return Static<State>().changed;
}

void Set(bool isRefused) {
    State& state = Static<State>();
    if (state.isRefused == isRefused) return;
    state.isRefused = isRefused;
    state.changed.Invoke(isRefused);
}

}  // namespace GameMeta::SavingState
