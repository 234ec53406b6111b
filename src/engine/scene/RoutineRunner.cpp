/*
 * Keeps the started routines in one list and steps those whose wait has run out. Ending one only
 * clears its owner and frees its coroutine; the entry itself stays until `Update` has finished its
 * walk, so indices and entry references hold while steps start or stop others.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/Time.h"
#include "runtime/core/Log.h"

namespace Engine::Internal {

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Entry& entry = *_entries.emplace_back(
        std::make_unique<Entry>(Entry{.id = RoutineId(++_lastId), .owner = &owner, .routine = std::move(routine)}));
    Step(entry);
    return entry.id;
}

// The walks are by index, since a step, or the destructor of a routine's local, may start another routine.

void RoutineRunner::Stop(const Component& owner, RoutineId id) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->id == id && _entries[i]->owner == &owner) End(*_entries[i]);
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->owner == &owner) End(*_entries[i]);
    }
}

void RoutineRunner::Update() {
    // Ten frames of 0.1 s make a second, whichever way their floats were rounded.
    constexpr float TOLERANCE = 1e-5f;
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        // A routine that has already stepped in this frame, such as one started during this walk,
        // waits for the next.
        if (!entry.owner || entry.lastStepFrame == Time::FrameCount()) continue;
        entry.wait.seconds -= entry.wait.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // At 0.1 s a frame, a wait of 0.5 s steps on the fifth frame, and a wait of 0 on the next.
        if (entry.wait.seconds <= TOLERANCE) Step(entry);
    }
    std::erase_if(_entries, [](const auto& entry) { return !entry->owner; });
}

void RoutineRunner::Step(Entry& entry) {
    bool goesOn = false;
    // A coroutine must not be destroyed while it runs, so a step that stops its own routine leaves
    // the frame to the `End` below.
    entry.isStepping = true;
    Log::Catching([&] { goesOn = entry.routine.MoveNext(); }, std::string(entry.owner->Name()));
    entry.isStepping = false;

    entry.wait = entry.routine.Current();
    entry.lastStepFrame = Time::FrameCount();
    // A step that threw ends here too, since `goesOn` is then still false.
    if (!goesOn || !entry.owner) End(entry);
}

void RoutineRunner::End(Entry& entry) {
    // Cleared first, so that a local's destructor that calls `StopAll` does not match this entry
    // again.
    entry.owner = nullptr;
    if (!entry.isStepping) entry.routine = {};
}

}  // namespace Engine::Internal
