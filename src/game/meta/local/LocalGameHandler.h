#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/meta/cache/SyncGuard.h"
#include "game/meta/holder/IChangeEventQueue.h"
#include "game/meta/local/EventJournal.h"
#include "game/meta/remote/IRunningGame.h"
#include "interop/model/GameModel.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "runtime/core/Event.h"
#include "runtime/tasks/TaskScope.h"

namespace Ostrevan {
class GameModelConfig;
}

namespace GameMeta {

struct AuthInfo;
struct SignInStartMessage;

/// Makes progress last. It keeps the device's own copy of the model; once a frame it applies the events that the holder
/// has accepted and appends them to the event lists; and it flushes each batch, to the backend or else to the disk.
///
/// Making one loads the saves and, some frames later, gives the holder its first model; when they cannot be loaded, the
/// application fails with the reason. It goes online by itself after a successful sign-in, and offline again when a
/// sync fails. It needs the `GameMetaSettingsConfig` to be registered, the `Messenger`, `RegisterInteropTypes` and a
/// data folder. There is one per process.
class LocalGameHandler final : public IChangeEventQueue, public IRunningGame {
public:
    /// Seconds of game time that a batch waits at least, unless one of its events is urgent.
    static constexpr float SEND_EVENTS_STRICT_INTERVAL = 1;
    /// Seconds after which a batch is flushed, however small.
    static constexpr float SEND_EVENTS_PASSIVE_INTERVAL = 30;
    /// A batch of this size does not wait that long.
    static constexpr int MAX_EVENTS_STORED = 64;

    LocalGameHandler();
    LocalGameHandler(const LocalGameHandler&) = delete;
    ~LocalGameHandler() override;

    /// Whether the log says, each time that a write leaves every event played so far on the disk, that it does, for one
    /// who watches the log to learn what no kill can take. Off until asked for.
    static void SetReportingOnDisk(bool isReporting);

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsOnline() const { return _isOnline; }

    void AddEvent(const Ostrevan::IGameModelChangeEvent& changeEvent) override;
    /// For a commit of the backend's model. Throws while a line of an applied event may still wait beside a list,
    /// before the commit writes anything.
    [[nodiscard]] std::vector<std::string> Carry(const std::vector<std::string>& missed) override;

private:
    void OnSignInStart(const SignInStartMessage& message);
    void OnOnlineSignIn(const AuthInfo& authInfo);
    void OnOfflineSignIn(const AuthInfo& authInfo);
    void OnQuitting();
    void OnSavesLost();

    // Each of these holds the `SyncGuard`, and all that follow run under it.
    Task<> InitializeOffline();
    Task<> InitializeOnline();
    Task<> RestoreOfflineSave();
    void Update();
    Task<> Flush(SyncGuard guard);

    /// After an exchange with the backend that failed: whether it had stored the backend's model first, which makes
    /// the device one that has synced.
    Task<> NoteStoredOnlineModel();
    Task<> InitializeOfflineModel();
    Task<> InitializeOnlineModel();
    void RequeueCarriedEvents();

    /// Whether the online list is to get the lines too.
    [[nodiscard]] bool IsListingOnline() const { return (_isOnline || _hasSynced) && _isOnlineListOpen; }
    /// Whether the online list may take them at all, at a start and after an exchange, which may have emptied it.
    Task<> NoteWhetherListIsOpen();
    /// Ends at once unless a worker writes the saves; the caller holds the `SyncGuard` until then.
    Task<> SyncEventsCache(bool isLastFrame = false);
    /// Runs the task, unless it has ended, with the guard held until it ends.
    void HoldWhile(SyncGuard guard, Task<> task);
    static Task<> Hold(SyncGuard guard, Task<> task);
    /// While somebody else holds the `SyncGuard`.
    void PutQueueBeside();
    /// After a write, while reporting: says in the log when every event that the holder accepted has its line on the
    /// disk, where a restart finds it whatever ends the run.
    void ReportWhetherOnDisk() const;
    void Apply(Ostrevan::IGameModelChangeEvent& changeEvent);
    [[nodiscard]] bool IsFlushDue() const;
    /// Tells whether the backend sent a model.
    Task<bool> SyncRemote(std::string modelCacheJson);
    /// Logs its failure, after which the old model and the list still hold the progress.
    Task<> SyncLocal();
    /// Writes the lines of applied events that still wait beside the offline list, or that a list still lacks, to the
    /// lists, where it can, and tells whether the cached model may now be committed.
    Task<bool> PrepareCommit();
    /// None of those lines waits beside the offline list any longer, and, once the device has synced, none that the
    /// online list lacks is missing from the offline one.
    [[nodiscard]] bool IsCommittable() const;

    /// Gives the holder a copy of the cached model, with the queued events applied.
    void SetupModel();

    std::optional<Ostrevan::GameModel> _cachedModel;
    /// Accepted by the holder, and not yet applied to the cached model.
    std::vector<std::unique_ptr<Ostrevan::IGameModelChangeEvent>> _eventsToCache;
    /// How many at the end of the queue have no line beside the lists yet.
    size_t _eventsNotBeside = 0;
    EventJournal _journal;

    /// The size of the batch, and so the index of its next event.
    int _cachedEventsCount = 0;
    /// When the batch began.
    float _eventsCachingTime = 0;
    Ostrevan::EventPriority _eventPriority = Ostrevan::EventPriority::Passive;

    bool _isInitialized = false;
    bool _isOnline = false;
    /// From the start of a sign-in's flow until its outcome is heard.
    bool _isSigningIn = false;
    /// The device holds a model from the backend, on which the online list builds. What is played offline after that
    /// goes to the online list too, so that the next sign-in sends it, in this run or a later one.
    bool _hasSynced = false;
    /// No other copy of the data folder can send the online list under its name (see `ModelCommit::OpenListToNewPlay`).
    /// Until it is, what is played goes to the offline save alone, and to the backend as the lines that a commit of
    /// its model carries.
    bool _isOnlineListOpen = false;

    Subscriptions _subscriptions;
    TaskScope _tasks;
};

}  // namespace GameMeta
