#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "runtime/tasks/Task.h"

namespace GameMeta {

class CacheFile;

/// Writes the lines of applied events to the two event lists, each line once, and keeps those that a list still lacks.
///
/// While a flush or a sign-in may still empty the lists, the events that wait for it are not applied yet, but their
/// lines are kept beside the lists, where a restart finds them. Once the events are applied, their lines in the lists
/// take the place of those.
///
/// A write that the disk refused is tried again in the next frame, and after each further refusal twice as long after
/// the last, up to `MAX_RETRY_DELAY`: meanwhile the lines wait in memory. So a disk that refuses every write costs a
/// frame only now and then, each try no more than a frame's write when the disk takes it, and a disk that takes writes
/// again has all the lines within that delay.
///
/// The main thread only appends, which the disk takes without waiting for itself, and renames the waiting lines to
/// join a list (see `WaitingList`). What syncs, taking the lines that joined into a list and finishing a commit that
/// a failure left unfinished, runs on a worker, while the caller holds the `SyncGuard`: meanwhile new lines go beside
/// the lists, where the worker leaves them.
class EventJournal {
public:
    /// Seconds, of the time that a pause does not stop.
    static constexpr float FIRST_RETRY_DELAY = 0.25f;
    static constexpr float MAX_RETRY_DELAY = 8;

    /// What the lines that this run put beside a list may stand for, until a write of the list takes them in.
    enum class Waiting {
        None,
        /// Events that are still queued, which no commit holds yet.
        OfQueuedEvents,
        /// Applied events too, once the write that was to take their lines in failed or was put off: no commit may
        /// cover those events while their lines wait there.
        OfAppliedEvents,
    };

    void Add(const std::string& line);

    /// Appends what is missing; to the online list only when it is `listedOnline`. A failure is logged once and left
    /// for a later call, which tries again once the delay has passed. The caller holds the `SyncGuard` until the task
    /// ends, and has applied every event whose line it put beside the lists. The task ends at once unless lines wait
    /// beside a list or a commit is unfinished; it never fails. On the last frame, `isLastFrame` has it block instead,
    /// since no task outlives that.
    [[nodiscard]] Task<> Write(bool listedOnline, bool isLastFrame = false);
    /// Also false while a failed write may have left lines beside a list, which the next write takes away.
    [[nodiscard]] bool IsWritten(bool listedOnline) const {
        return _unsaved.empty() && (!listedOnline || _carried.empty()) && _waitingOffline != Waiting::OfAppliedEvents &&
               _waitingOnline != Waiting::OfAppliedEvents;
    }

    /// For an event that waits for the `SyncGuard`; its line goes beside the online list too when `listedOnline`.
    void PutBeside(const std::string& line, bool listedOnline);
    /// Writes what is to go beside the lists and is still missing there; beside the offline list only once all that
    /// goes beside the online one is there. Needs no guard. After a refusal it waits as `Write` does.
    void WriteBeside();
    /// The next writes are tried even before the delay has passed: for the last frame, or a sign-in, whose model cannot
    /// come in while a refused write leaves a line beside a list.
    void RetryNow();
    /// How the commit of the running game's model went: it counts as a write of the saves, as those of the lists do.
    /// A refused one stands until a commit goes through, whatever the lists take meanwhile, and is to be tried again by
    /// itself, on the same schedule as a refused write of the lists. One that goes through ends a refusal of the lists
    /// too where they have nothing left to write, `listedOnline` as for `Write`: the model holds their lines.
    void NoteCommit(const std::exception_ptr& failure, bool listedOnline);
    /// A commit was refused, and its next try is due, as is that of the lists', which the commit needs first. Once the
    /// lists take a write after a refusal, it is due at once.
    [[nodiscard]] bool IsCommitRetryDue() const {
        return _commitRefusal && _commitRetries.IsDue() && _listRetries.IsDue();
    }

    /// Whether a line of an event that was added may still wait beside the offline list, or with `besideOnline` beside
    /// either list, where a failure to write the lists in place of the waiting lines left it. No commit empties those
    /// files, so the next start would apply the event again on a model that holds it, or send it again to a backend
    /// whose model holds it.
    [[nodiscard]] bool IsAnyWaiting(bool besideOnline) const;

    /// A model that holds every event has been committed, so the offline list needs none of them.
    void MarkSaved() { _unsaved.clear(); }
    /// Whether the offline list, or a saved model, has the line of every event that was added.
    [[nodiscard]] bool IsSaved() const { return _unsaved.empty(); }
    /// Whether every line that was put beside a list stands there.
    [[nodiscard]] bool IsBesideWritten() const { return _besideOffline.empty() && _besideOnline.empty(); }
    /// The carried lines: those in no online list.
    [[nodiscard]] const std::vector<std::string>& CarriedLines() const { return _carried; }
    /// Carries the lines of events that it holds, and that no list for the backend holds either, before its own: those
    /// of `lines` that are not among them.
    void Carry(const std::vector<std::string>& lines);
    /// Forgets all, and gives the carried lines, those of the events of this run that the backend cannot know.
    [[nodiscard]] std::vector<std::string> TakeCarriedLines();

private:
    /// When to try again a write that the disk refused; at most once a frame.
    class Retries {
    public:
        [[nodiscard]] bool IsDue() const;
        void Note(bool isRefused);
        /// The delay after a later refusal is as long as if this try had come when it was due.
        void MakeDue();

    private:
        int _refusals = 0;
        int64_t _refusedFrame = 0;
        float _dueTime = 0;
    };

    void NoteTry(Retries& retries, std::exception_ptr& refusal, const std::exception_ptr& failure);
    /// Keeps how the last write of one kind went in its `refusal`, logs a refusal where none stood, and tells
    /// `SavingState` the one that stands now.
    void Note(std::exception_ptr& refusal, const std::exception_ptr& failure);
    /// The first of the lists', the waiting lines' and the commit's refusals, or null where all went through.
    [[nodiscard]] const std::exception_ptr& StandingRefusal() const;

    /// One of the two lists, with what this keeps for it.
    struct Track;
    [[nodiscard]] Track OnlineTrack();
    [[nodiscard]] Track OfflineTrack();
    /// Which lists a step of `WaitingList` is to take the lines that wait beside them in to.
    struct Joining {
        bool online = false;
        bool offline = false;
    };
    /// How the write of each list went: null where it went through, or was not tried.
    struct Failures {
        std::exception_ptr online;
        std::exception_ptr offline;
    };
    /// The lines that stand for those that join a list, and how the step that takes them in went.
    struct Join;

    /// While the delay runs: no write takes in what waits beside a list.
    void MarkQueuedAsApplied();
    /// After a commit that could not finish, which no line may follow into the lists.
    void MarkWaitingAsApplied();
    [[nodiscard]] static Task<std::exception_ptr> FinishCommit(bool isLastFrame);
    /// Appends the lines to a list that no line waits beside, or that a step has just taken them in to. Gives the
    /// failure, so that one list's does not keep the lines from the other.
    [[nodiscard]] static std::exception_ptr AppendTo(const Track& track);
    /// For the online list, while nothing goes to it: it is not to have the lines that waited beside it.
    [[nodiscard]] static std::exception_ptr DropWaiting(const Track& track);
    /// For the lists whose lines wait beside them: takes those in, with what the lists lack, in one or two steps.
    [[nodiscard]] Task<Failures> JoinWaitingLines(Joining joining, Failures failures, bool isLastFrame);
    [[nodiscard]] Task<Failures> JoinStep(Joining joining, Failures failures, bool isLastFrame);
    /// Which of the lines of the track the step is to take in.
    [[nodiscard]] static std::exception_ptr StartJoining(const Track& track, std::vector<Join>& joins);
    /// Drops from the lines of the track those that the step took in, whose count the track then no longer keeps.
    [[nodiscard]] static std::exception_ptr EndJoining(const Join& join, const Track& track);

    /// In no offline list and no saved model.
    std::vector<std::string> _unsaved;
    /// In no online list: the carried lines. While nothing goes to that list, these are all that were added.
    std::vector<std::string> _carried;
    /// To go beside the offline list or the online one, and not yet there.
    std::vector<std::string> _besideOffline;
    std::vector<std::string> _besideOnline;
    Waiting _waitingOffline = Waiting::None;
    Waiting _waitingOnline = Waiting::None;
    /// How many of the first unsaved, or carried, lines stand for the lines that join the offline, or the online,
    /// list, where a step that failed left them joining; 0 for none.
    size_t _joiningOffline = 0;
    size_t _joiningOnline = 0;
    /// Counts the tries to put lines beside the lists, so that a step knows whether any came while it ran.
    size_t _besideWrites = 0;
    Retries _listRetries;
    Retries _besideRetries;
    Retries _commitRetries;
    /// How the last write of each kind went, null where it went through: each refusal stands until a write of its own
    /// kind goes through, since one kind may go through while the disk still refuses another, as a full disk takes a
    /// short append where it refuses a whole model. While any stands, `SavingState` tells the player.
    std::exception_ptr _listsRefusal;
    std::exception_ptr _besideRefusal;
    std::exception_ptr _commitRefusal;
};

}  // namespace GameMeta
