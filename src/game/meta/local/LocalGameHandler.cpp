#include "game/meta/local/LocalGameHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/messages/Messages.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/cache/SyncGuard.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/holder/SavingState.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/local/SavedProgress.h"
#include "game/meta/remote/RemoteUserModel.h"
#include "generic/events/EngineEventHandler.h"
#include "interop/rules/GameModelConfig.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace GameMeta {

using namespace Corvantis;
using namespace Ostrevan;

namespace {

/// Puts the rules in force; null stands for the built-in ones.
void SetupConfig(std::shared_ptr<const GameModelConfig> gameModelConfig) {
    const GameMetaSettingsConfig& settings = ServiceLocator<const GameMetaSettingsConfig>::Require();
    if (!gameModelConfig) gameModelConfig = settings.gameModelConfig;
    if (!gameModelConfig) {
        throw InvalidOperationException("There are no rules to play by: \"game_config\" is missing or unreadable.");
    }
    if (ServiceLocator<const GameModelConfig>::IsRegistered(gameModelConfig.get())) return;
    gameModelConfig->Initialize();
    settings.SetupIndexes(*gameModelConfig);
}

/// Whether `ReportWhetherOnDisk` writes its line.
struct OnDiskReporting {
    bool isOn = false;
};

Task<> TrySetupConfig() {
    if (!ServiceLocator<const GameModelConfig>::HasInstance()) SetupConfig(co_await SavedProgress::ReadRules());
}

}  // namespace

LocalGameHandler::LocalGameHandler() {
    for (auto* event : {&AuthManager::SILENT_SIGN_IN_EVENT(), &AuthManager::AUTHORIZED_SIGN_IN_EVENT(),
                        &AuthManager::ANON_SIGN_IN_EVENT()}) {
        _subscriptions += event->SubscribeScoped({this, &LocalGameHandler::OnOnlineSignIn});
    }
    _subscriptions += AuthManager::OFFLINE_SIGN_IN_EVENT().SubscribeScoped({this, &LocalGameHandler::OnOfflineSignIn});
    _subscriptions += Messenger::SubscribeScoped<SignInStartMessage>({this, &LocalGameHandler::OnSignInStart});
    _subscriptions += Generic::EngineEventHandler::UpdateEvent().SubscribeScoped({this, &LocalGameHandler::Update});
    _subscriptions += Engine::Application::Quitting().Subscribe(this, &LocalGameHandler::OnQuitting);
    _subscriptions += CacheFile::FolderMadeAgain().Subscribe(this, &LocalGameHandler::OnSavesLost);

    ServiceLocator<IChangeEventQueue>::Register(this);
    ServiceLocator<IRunningGame>::Register(this);
    _tasks.Run(InitializeOffline());
}

void LocalGameHandler::SetReportingOnDisk(bool isReporting) {
    Static<OnDiskReporting>().isOn = isReporting;
}

LocalGameHandler::~LocalGameHandler() {
    ServiceLocator<IRunningGame>::UnRegister(this);
    ServiceLocator<IChangeEventQueue>::UnRegister(this);
}

void LocalGameHandler::AddEvent(const IGameModelChangeEvent& changeEvent) {
    _eventsToCache.push_back(changeEvent.Clone());
    ++_eventsNotBeside;
    _eventPriority = std::max(_eventPriority, changeEvent.GetEventPriority());
}

void LocalGameHandler::OnSignInStart(const SignInStartMessage&) {
    _isSigningIn = true;
    // Its model cannot come in while a refused write leaves a line beside a list, so the disk gets another try first.
    if (!_isInitialized || _journal.IsWritten(IsListingOnline())) return;
    _journal.RetryNow();
    if (SyncGuard guard = SyncGuard::TryTake()) HoldWhile(std::move(guard), SyncEventsCache());
}

void LocalGameHandler::OnOnlineSignIn(const AuthInfo& authInfo) {
    _isSigningIn = false;
    if (!authInfo.authorizationSuccess) return;
    _tasks.Run(authInfo.connectionSuccess ? InitializeOnline() : RestoreOfflineSave());
}

void LocalGameHandler::OnOfflineSignIn(const AuthInfo&) {
    _tasks.Run(InitializeOffline());
}

void LocalGameHandler::OnSavesLost() {
    // The saves lost what the model holds, so it goes to the disk with the batch, at once.
    _eventPriority = EventPriority::Immediately;
}

void LocalGameHandler::OnQuitting() {
    if (_isInitialized) {
        // The last chance, whatever the disk refused a moment ago.
        _journal.RetryNow();
        if (const SyncGuard guard = SyncGuard::TryTake()) {
            // No frame follows to wait for a worker.
            std::ignore = SyncEventsCache(true);
        } else {
            PutQueueBeside();
        }
    }
    // This breaks a request off. What it carried is still in the lists, and what came since beside them.
    _tasks.Clear();
    _subscriptions.Clear();
}

Task<> LocalGameHandler::InitializeOffline() {
    const SyncGuard guard = co_await SyncGuard::Take();
    if (_isInitialized) co_return;
    try {
        co_await InitializeOfflineModel();
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        // Without a model the game could never leave its loading screen.
        Engine::Application::Fail(SavingState::Told("start_failed", File::RefusalOf(std::current_exception())),
                                  fmt::format("Its progress cannot be loaded. {}", error.what()));
    }
}

Task<> LocalGameHandler::InitializeOnline() {
    const SyncGuard guard = co_await SyncGuard::Take();
    co_await NoteWhetherListIsOpen();
    try {
        co_await InitializeOnlineModel();
        co_return;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // The sign-in has emptied the offline save, with which the game now goes on.
    co_await NoteStoredOnlineModel();
    co_await SyncLocal();
}

/// For a sign-in that failed only after the backend's answer may have emptied the offline save.
Task<> LocalGameHandler::RestoreOfflineSave() {
    const SyncGuard guard = co_await SyncGuard::Take();
    co_await NoteWhetherListIsOpen();
    co_await NoteStoredOnlineModel();
    co_await SyncLocal();
}

Task<> LocalGameHandler::NoteWhetherListIsOpen() {
    if (_isOnlineListOpen) co_return;
    try {
        const Engine::Application::Place place = co_await Engine::Application::DataFolderPlace();
        _isOnlineListOpen = co_await ModelCommit::OpenListToNewPlay(place.isOfThisMachine);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        // It stays closed, which costs nothing but the wait: the next exchange looks again.
        Log::Warning(fmt::format("The list for the backend takes no new play for now. {}", error.what()));
    }
}

/// The commit of the backend's model retired the offline save and staged the carried lines, those that no online list
/// holds, which for a device that has never synced are all that this run played. They stay in the lists until the
/// running copy is committed again; the online list keeps them even then, since the next sign-in builds on that model.
Task<> LocalGameHandler::NoteStoredOnlineModel() {
    if (_hasSynced) co_return;
    bool isStored = false;
    try {
        // One that is staged counts already, and anything that finishes it retires the offline save.
        co_await ModelCommit::FinishAsync();
        isStored = co_await SavedProgress::HasOnlineModel();
    } catch (const std::exception& error) {
        // Listing online too loses nothing and counts nothing twice even if it never came: the first sign-in of a
        // device that has never synced sends that list as well.
        Log::Error(fmt::format("What is played from now on goes to the list for the backend too. {}", error.what()));
        _hasSynced = true;
        co_return;
    }
    if (!isStored) co_return;
    _hasSynced = true;
    // Added anew, they count as missing from the offline list as well as from the online one.
    for (const std::string& line : _journal.TakeCarriedLines()) _journal.Add(line);
}

Task<> LocalGameHandler::InitializeOfflineModel() {
    SetupConfig(co_await SavedProgress::ReadRules());
    co_await SavedProgress::Recover();
    _hasSynced = _hasSynced || co_await SavedProgress::HasOnlineModel();
    co_await NoteWhetherListIsOpen();

    auto [saved, hasOfflineModel] = co_await SavedProgress::ReadStartingModel();
    const auto rules = GameModelConfig::Current();
    GameModel model = saved ? std::move(*saved) : rules->Create();
    rules->TryUpdate(model);
    const bool hadEvents = co_await SavedProgress::ApplyCachedEvents(model);

    _cachedModel = std::move(model);
    if (!hasOfflineModel || hadEvents) co_await SyncLocal();
    SetupModel();
    _isInitialized = true;
}

Task<> LocalGameHandler::InitializeOnlineModel() {
    co_await TrySetupConfig();
    if (auto model = co_await SavedProgress::ReadOnlineModel()) {
        _cachedModel = std::move(model);
    } else {
        // Without a version tag the backend has to send its model. The list keeps its name: the backend may have
        // applied it.
        co_await ModelCommit::DropVersionTag();
        if (!co_await SyncRemote(MetaJson::NO_MODEL)) {
            _isOnline = false;
            if (!_isInitialized) co_await InitializeOfflineModel();
            co_return;
        }
    }
    RequeueCarriedEvents();
    SetupModel();
    _isInitialized = true;
    _isOnline = true;
    _hasSynced = true;
}

/// The backend's model knows nothing of what was played while signing in, such as the level that is running now, nor of
/// what was played offline before the device first synced.
void LocalGameHandler::RequeueCarriedEvents() {
    GameModel trial = _cachedModel->Clone();
    auto place = _eventsToCache.begin();
    for (const std::string& line : _journal.TakeCarriedLines()) {
        Log::Catching([&] {
            auto changeEvent = MetaJson::ReadEvent(line);
            if (!SavedProgress::TryApply(Require(changeEvent), trial)) return;
            place = std::next(_eventsToCache.insert(place, std::move(changeEvent)));
        });
    }
    _cachedEventsCount = 0;
}

void LocalGameHandler::Update() {
    if (!_isInitialized) return;
    SyncGuard guard = SyncGuard::TryTake();
    if (!guard) {
        PutQueueBeside();
        return;
    }

    Task<> written = SyncEventsCache();
    if (!written.IsCompleted()) {
        HoldWhile(std::move(guard), std::move(written));
        return;
    }
    if (!IsFlushDue()) return;
    _cachedEventsCount = 0;
    _eventPriority = EventPriority::Passive;
    _tasks.Run(Flush(std::move(guard)));
}

Task<> LocalGameHandler::SyncEventsCache(bool isLastFrame) {
    if (_eventsToCache.empty() && _journal.IsWritten(IsListingOnline())) co_return;
    _eventsNotBeside = 0;
    for (const auto& changeEvent : std::exchange(_eventsToCache, {})) Log::Catching([&] { Apply(*changeEvent); });
    co_await _journal.Write(IsListingOnline(), isLastFrame);
    ReportWhetherOnDisk();
}

void LocalGameHandler::HoldWhile(SyncGuard guard, Task<> task) {
    if (!task.IsCompleted()) _tasks.Run(Hold(std::move(guard), std::move(task)));
}

/// While a worker writes the saves, what comes goes beside the lists, as during a flush.
Task<> LocalGameHandler::Hold([[maybe_unused]] SyncGuard guard, Task<> task) {
    co_await std::move(task);
}

/// The flush or sign-in under way may yet empty the lists, so the lines of the events that wait for it go beside them.
void LocalGameHandler::PutQueueBeside() {
    if (_eventsNotBeside == 0 && _journal.IsBesideWritten()) return;
    for (size_t index = _eventsToCache.size() - _eventsNotBeside; index < _eventsToCache.size(); ++index) {
        IGameModelChangeEvent& changeEvent = *_eventsToCache[index];
        // As it will be numbered once it is applied, unless a sign-in puts earlier events before it.
        changeEvent.SetIndex(_cachedEventsCount + static_cast<int>(index));
        // A sign-in sends the online list, so what comes meanwhile goes beside that list too, where it takes new play:
        // the next start then sends it after the list, if this run does not live to.
        Log::Catching([&] {
            _journal.PutBeside(MetaJson::Write(changeEvent), IsListingOnline() || (_isSigningIn && _isOnlineListOpen));
        });
    }
    _eventsNotBeside = 0;
    _journal.WriteBeside();
    ReportWhetherOnDisk();
}

void LocalGameHandler::ReportWhetherOnDisk() const {
    if (!Static<OnDiskReporting>().isOn) return;
    if (_eventsNotBeside == 0 && _journal.IsBesideWritten() && _journal.IsWritten(IsListingOnline()))
        QLog::Log(this, "Every event played so far is on the disk.");
}

void LocalGameHandler::Apply(IGameModelChangeEvent& changeEvent) {
    changeEvent.SetIndex(_cachedEventsCount);
    const std::string line = MetaJson::Write(changeEvent);
    // One that is refused here is recorded all the same: the backend decides for itself.
    SavedProgress::TryApply(changeEvent, *_cachedModel);
    _journal.Add(line);
    if (_cachedEventsCount++ == 0) _eventsCachingTime = Engine::Time::Now();
}

bool LocalGameHandler::IsFlushDue() const {
    // A refused commit is tried again whether or not anything is played meanwhile: the disk may take it by now.
    if (_journal.IsCommitRetryDue()) return true;
    if (_cachedEventsCount == 0) return false;
    if (_eventPriority == EventPriority::Immediately) return true;
    const float elapsed = Engine::Time::Now() - _eventsCachingTime;
    if (elapsed < SEND_EVENTS_STRICT_INTERVAL) return false;
    return elapsed >= SEND_EVENTS_PASSIVE_INTERVAL || _cachedEventsCount >= MAX_EVENTS_STORED;
}

Task<> LocalGameHandler::Flush([[maybe_unused]] SyncGuard guard) {
    // The answer to an incomplete list would lack the other events, or pass for holding them.
    if (_isOnline && _journal.IsWritten(true)) {
        co_await SyncRemote(MetaJson::Write(*_cachedModel));
    } else {
        co_await SyncLocal();
    }
}

Task<bool> LocalGameHandler::SyncRemote(std::string modelCacheJson) {
    const SyncModelResult result = co_await RemoteUserModel::SyncModel(
        std::move(modelCacheJson), [this](const auto& missed) { return Carry(missed); });
    co_await NoteWhetherListIsOpen();
    if (result.success) {
        // The exchange commits what it brings, which the disk took.
        _journal.NoteCommit(nullptr, IsListingOnline());
    } else {
        _isOnline = false;
        co_await NoteStoredOnlineModel();
    }
    if (result.configJson) SetupConfig(MetaJson::ReadRules(*result.configJson));

    if (result.modelJson) {
        _cachedModel = MetaJson::ReadModel(*result.modelJson);
        // The backend's model is input from outside like any save.
        if (_cachedModel) MetaJson::FitToRules(*_cachedModel, "model from the backend");
        // Lines of events that it did not get, whose copies in the list that was sent were damaged.
        RequeueCarriedEvents();
        SetupModel();
        co_return true;
    }
    if (result.configJson && _cachedModel && GameModelConfig::Current()->TryUpdate(*_cachedModel)) SetupModel();
    co_await SyncLocal();
    co_return false;
}

Task<> LocalGameHandler::SyncLocal() {
    // The saves then stay as they are, and hold all that was played: a later flush commits the model.
    if (!_cachedModel || !co_await PrepareCommit()) co_return;
    std::exception_ptr failure;
    try {
        if (co_await ModelCommit::CommitOffline(MetaJson::Write(*_cachedModel))) {
            _journal.MarkSaved();
            co_await ModelCommit::FinishAsync();
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    _journal.NoteCommit(failure, IsListingOnline());
}

Task<bool> LocalGameHandler::PrepareCommit() {
    if (IsCommittable()) co_return true;
    // Lines that wait for events still queued stand beside those of the applied ones, and a write would drop them.
    if (_eventsToCache.size() != _eventsNotBeside) co_return false;
    co_await _journal.Write(IsListingOnline());
    co_return IsCommittable();
}

bool LocalGameHandler::IsCommittable() const {
    // Once the device has synced, the commit folds the offline list's lines for the backend: the line of an event that
    // the online list lacks must be in the offline one first, or no file would hold it for the next sign-in.
    // Near the list's bound the commit goes all the same, and takes in those events while only memory holds their
    // lines: the list could soon refuse them, and a quit would lose them on the device too.
    const bool mustWriteOfflineListFirst = IsListingOnline() && !_journal.CarriedLines().empty() &&
                                           !_journal.IsSaved() && !ModelCommit::IsOfflineListNearItsBound();
    return !mustWriteOfflineListFirst && !_journal.IsAnyWaiting(false);
}

std::vector<std::string> LocalGameHandler::Carry(const std::vector<std::string>& missed) {
    // The backend's model and these lines hold every event applied, so a line of one that still waited beside either
    // list would count twice after a restart. No write can take it away here: the lines of the events that came during
    // the exchange wait there too, and the list that was sent must stay as it is until the model comes in. Until then a
    // restart, or the next sign-in, sends the same list under the same tag, which the backend takes for a repeat.
    if (_journal.IsAnyWaiting(true)) {
        throw IOException(
            "The backend's model is not taken for now: lines of events that it holds still wait beside "
            "the event lists, where a failed write left them.");
    }
    _journal.Carry(missed);
    // The backend lacks what only the device's own copies hold: the batch that they begin goes to it at once.
    if (!missed.empty()) _eventPriority = EventPriority::Immediately;
    return _journal.CarriedLines();
}

void LocalGameHandler::SetupModel() {
    auto model = std::make_shared<GameModel>(_cachedModel->Clone());
    // What was bought during a sync must not seem undone.
    for (const auto& queued : _eventsToCache) Log::Catching([&] { SavedProgress::TryApply(*queued, *model); });
    GameModelHandler::SetupModel(std::move(model));
}

}  // namespace GameMeta
