/*
 * Merges the write failures of two sources, the saves and the preferences, into one current
 * refusal, and raises an event when the merged result changes. Each source stores its own refusal
 * in the shared static state and then has `Update` combine both anew.
 */
#include "game/meta/holder/SavingState.h"

#include "engine/localization/Translations.h"
#include "engine/platform/Preferences.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"

namespace GameMeta::SavingState {
namespace {

// Declared ahead because the subscription inside `State` calls it, while its body needs the
// complete `State`.
void NotePreferences();

std::string_view NameOf(WriteRefusal::Cause cause) {
    using Cause = WriteRefusal::Cause;
    switch (cause) {
        case Cause::NoSpace: return "_no_space";
        case Cause::NotPermitted: return "_not_permitted";
        case Cause::NotReadable: return "_not_readable";
        case Cause::InTheWay: return "_in_the_way";
        case Cause::Unknown: break;
    }
    return "_unknown";
}

struct State {
    std::optional<WriteRefusal> saves;
    std::optional<WriteRefusal> preferences = RefusalOf(Engine::Preferences::WriteFailure());
    // Must stay below both refusals: members are initialized in the order of their declaration,
    // and `Combined` reads those two.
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
        // While the saves are refused, a new failure of the preferences leaves the combined value
        // as it was, so nobody is called. Once the saves recover, the preferences' refusal becomes
        // the current one and is told.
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

std::string Told(std::string_view prefix, const WriteRefusal& why) {
    const std::string key = std::string(prefix).append(NameOf(why.cause));
    const std::string* text = Engine::Translations::Find(key);
    // A key without a translation is shown itself: the prefix "save" would give "save_no_space".
    return Text::Replace(text ? *text : key, "{where}", why.where.string());
}

void NoteSaves(const std::exception_ptr& failure) {
    State& state = Static<State>();
    state.saves = State::RefusalOf(failure);
    state.Update();
}

}  // namespace GameMeta::SavingState
