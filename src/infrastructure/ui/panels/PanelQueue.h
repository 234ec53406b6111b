#pragma once

#include <algorithm>
#include <deque>
#include <ranges>
#include <utility>

#include "runtime/core/Exception.h"

namespace Infrastructure {

/// Panels that wait to be shown, each with its record. They leave from the back, so the end at which they enter makes
/// it a stack or a queue. A panel has one place at most.
template <class TPanel, class TArgs>
class PanelQueue {
public:
    /// `addToLast` is where panels enter unless told otherwise: at the back, to leave next, or else at the front.
    explicit PanelQueue(bool addToLast) : _addToLast(addToLast) {}

    [[nodiscard]] bool IsEmpty() const { return _queue.empty(); }
    [[nodiscard]] bool Contains(const TPanel& panel) const { return std::ranges::count(Panels(), panel) > 0; }
    /// Front to back.
    [[nodiscard]] auto Panels() const { return std::views::keys(_queue); }

    void Enqueue(TPanel panel, TArgs args) { Enqueue(std::move(panel), std::move(args), _addToLast); }

    /// A panel that is already waiting moves to the new place, with the new record.
    void Enqueue(TPanel panel, TArgs args, bool addToLast) {
        TryRemove(panel);
        _queue.emplace(addToLast ? _queue.end() : _queue.begin(), std::move(panel), std::move(args));
    }

    /// Throws when it is empty.
    [[nodiscard]] std::pair<TPanel, TArgs> Dequeue() {
        if (IsEmpty()) throw InvalidOperationException("No panel is waiting.");
        auto next = std::move(_queue.back());
        _queue.pop_back();
        return next;
    }

    bool TryRemove(const TPanel& panel) {
        return std::erase_if(_queue, [&panel](const auto& waiting) { return waiting.first == panel; }) > 0;
    }

    /// Forgets the panels, and leaves them be.
    void Dispose() { _queue.clear(); }

private:
    std::deque<std::pair<TPanel, TArgs>> _queue;
    bool _addToLast;
};

}  // namespace Infrastructure
