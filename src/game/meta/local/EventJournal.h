#pragma once

#include <string>
#include <vector>

namespace GameMeta {

/// Writes the lines of applied events to the two event lists, each line once, and keeps those that a list still lacks.
class EventJournal {
public:
    void Add(const std::string& line);

    /// Appends what is missing; to the online list only while online. A failure is logged once and left for the next
    /// call. The caller holds the `SyncGuard`.
    void Write(bool isOnline);
    [[nodiscard]] bool IsWritten(bool isOnline) const { return _unsaved.empty() && (!isOnline || _unsent.empty()); }

    /// A model that holds every event has been committed, so the offline list needs none of them.
    void MarkSaved() { _unsaved.clear(); }
    /// Forgets all, and gives the events of this run that the backend cannot know.
    [[nodiscard]] std::vector<std::string> TakeUnsent();

private:
    /// In no offline list and no saved model.
    std::vector<std::string> _unsaved;
    /// In no online list. While offline these are all that were added.
    std::vector<std::string> _unsent;
    bool _isFailing = false;
};

}  // namespace GameMeta
