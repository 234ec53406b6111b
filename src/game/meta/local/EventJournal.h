#pragma once

#include <string>
#include <vector>

namespace GameMeta {

/// Writes the lines of applied events to the two event lists, each line once, and keeps those that a list still lacks.
///
/// While a flush or a sign-in may still empty the lists, the events that wait for it are not applied yet, but their
/// lines are kept beside the lists, where a restart finds them. Once the events are applied, their lines in the lists
/// take the place of those.
class EventJournal {
public:
    void Add(const std::string& line);

    /// Appends what is missing; to the online list only when it is `listedOnline`. A failure is logged once and left
    /// for the next call. The caller holds the `SyncGuard`, and has applied every event that it set aside.
    void Write(bool listedOnline);
    /// Also false while a failed write may have left lines beside a list, which the next write takes away.
    [[nodiscard]] bool IsWritten(bool listedOnline) const {
        return _unsaved.empty() && (!listedOnline || _carried.empty()) && !_isLeftBesideOffline && !_isLeftBesideOnline;
    }

    /// For an event that waits for the `SyncGuard`; its line goes beside the online list too when `listedOnline`.
    void SetAside(const std::string& line, bool listedOnline);
    /// Writes what was set aside and is still missing; beside the offline list only once all that goes beside the
    /// online one is there. Needs no guard.
    void WriteAside();

    /// Whether a line of an event that was added may still wait beside the offline list, or with `besideOnline` beside
    /// either list, where a failure to write the lists in place of the waiting lines left it. No commit empties those
    /// files, so the next start would apply the event again on a model that holds it, or send it again to a backend
    /// whose model holds it.
    [[nodiscard]] bool IsAnyWaiting(bool besideOnline) const;

    /// A model that holds every event has been committed, so the offline list needs none of them.
    void MarkSaved() { _unsaved.clear(); }
    /// The carried lines: those in no online list.
    [[nodiscard]] const std::vector<std::string>& CarriedLines() const { return _carried; }
    /// Forgets all, and gives the carried lines, those of the events of this run that the backend cannot know.
    [[nodiscard]] std::vector<std::string> TakeCarriedLines();

private:
    void Report(std::exception_ptr failure);

    /// In no offline list and no saved model.
    std::vector<std::string> _unsaved;
    /// In no online list: the carried lines. While nothing goes to that list, these are all that were added.
    std::vector<std::string> _carried;
    /// Set aside, and not yet beside the offline list or the online one.
    std::vector<std::string> _asideOffline;
    std::vector<std::string> _asideOnline;
    /// The last write to the list failed while lines waited beside it. Those are all of applied events by then.
    bool _isLeftBesideOffline = false;
    bool _isLeftBesideOnline = false;
    bool _isFailing = false;
};

}  // namespace GameMeta
