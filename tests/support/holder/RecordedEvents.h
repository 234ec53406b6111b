/*
 * Registers itself as the change event queue and keeps a clone of each event it is given, for a
 * test to pick out by type. The locator is given this object's address, so it cannot be copied and
 * unregisters itself when it goes.
 */
#pragma once

#include <memory>
#include <vector>

#include "corvantis/services/ServiceLocator.h"
#include "game/meta/holder/IChangeEventQueue.h"
#include "interop/rules/IGameModelChangeEvent.h"

/// Collects the events that the model holder accepts, for as long as it lives. Nothing is saved.
class RecordedEvents final : public GameMeta::IChangeEventQueue {
public:
    RecordedEvents() { Corvantis::ServiceLocator<IChangeEventQueue>::Register(this); }
    RecordedEvents(const RecordedEvents&) = delete;
    ~RecordedEvents() override { Corvantis::ServiceLocator<IChangeEventQueue>::UnRegister(this); }

    void AddEvent(const Ostrevan::IGameModelChangeEvent& changeEvent) override { all.push_back(changeEvent.Clone()); }

    // Returns copies in order of arrival. An event of a class derived from `T` matches too, but
    // only its `T` part is copied.
    template <class T>
    [[nodiscard]] std::vector<T> OfType() const {
        std::vector<T> found;
        for (const auto& event : all) {
            if (const auto* match = dynamic_cast<const T*>(event.get())) found.push_back(*match);
        }
        return found;
    }

    std::vector<std::unique_ptr<Ostrevan::IGameModelChangeEvent>> all;
};
