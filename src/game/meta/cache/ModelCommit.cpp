#include "game/meta/cache/ModelCommit.h"

#include <algorithm>
#include <unordered_set>

#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/WaitingList.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta::ModelCommit {
namespace {

/// The last sending that the tag's file holds as a number alone: half of those that a backend takes, far more than a
/// device could ever send. A number past it, as damage may leave, reads as none. The device's own numbers pass it only
/// one sending at a time, from a number that it read, or from a highest that a backend named, and the file holds those
/// with a mark before them, up to `LAST_SENDING` itself: read as none, they would have the backend refuse every later
/// sending. No number leaves too few for the sendings after it, since the device takes a new part when they run out
/// (see `NeedsNewRound`), and sends its last sending again as it went where they run out with lines of the list gone
/// (see `RepeatOfLastSending`).
constexpr uint64_t LAST_PLAIN_SENDING = LAST_SENDING / 2;
constexpr char MARK_OF_HIGH_SENDING = '+';

/// The number of the last sending as the tag's file holds it: none for one that this game could not have written.
std::optional<uint64_t> ReadSendingNumber(std::string_view text) {
    const bool isMarked = text.starts_with(MARK_OF_HIGH_SENDING);
    if (isMarked) text.remove_prefix(1);
    const std::optional<uint64_t> number = Text::TryParseDecimal(text);
    if (!number || *number > LAST_SENDING || isMarked != (*number > LAST_PLAIN_SENDING)) return std::nullopt;
    return number;
}

std::string WriteSendingNumber(uint64_t number) {
    return number > LAST_PLAIN_SENDING ? fmt::format("{}{}", MARK_OF_HIGH_SENDING, number) : std::to_string(number);
}

/// What the tag's file holds: the tag on the first line, empty for none, the list's number on the second, on the third
/// how many of the list's first lines the device has put in a request under that number, on the fourth the number of
/// the device's last sending, each in decimal, the last with a mark before it past `LAST_PLAIN_SENDING`, followed by a
/// dot and that sending's key where the device made it, on a fifth, with the key, how many of the list's lines that
/// sending said had gone before it, on a sixth `BY_PLACE` where the list is named by the data folder's place, and on a
/// seventh, after that, the round of the device's sendings, where it is not the first. A save of an older game holds
/// the tag alone, or the tag and the number, or those and the count, or those and the sending's number, or those and
/// the key and the count before it, or those and `BY_PLACE`; a tag that fits a header holds no line break, so none
/// reaches into the number.
struct StoredListTag {
    std::optional<std::string> etag;
    /// None but for one that this game made: a damaged file may hold anything.
    std::optional<std::string> listNumber;
    /// 0 where the file does not say, which at worst has the backend count again what it applied of the list: it
    /// skips no more lines of a list than a request says were sent before, so a count too high could lose play.
    size_t sentLines = 0;
    /// Across all the device's lists of its round, and kept where a staged tag takes this one's place. 0 where the file
    /// does not say, or gives one that this game could not have written, as a damaged file may: a backend that has
    /// taken a higher one refuses the next sending and names it, and the device goes on from there, as it does after a
    /// copy of the data folder put back by hand. At most `LAST_SENDING`.
    uint64_t sending = 0;
    /// How many times the device has taken a new part of the lists' names for its sendings, since their numbers ran
    /// out under the one before: a backend takes each part for a device of its own, whose sendings start from 1. Kept,
    /// like the sending, where a staged tag takes this one's place, and 0 where the file does not say: the backend's
    /// refusals then bring the device back to its round, one round at a time.
    uint64_t sendingRound = 0;
    /// The key of that sending, and what its request gave as `sentBefore`, by which the next request names it to the
    /// backend: that sending raised the count, and a backend that never took it skips no more than it said. None where
    /// the device went on from a number that the backend named, and for a key that this game did not make.
    std::optional<std::string> sendingKey;
    size_t sentBeforeSending = 0;
    /// Whether the list is named by the data folder's place, as each list is that this game numbered. One that an
    /// earlier version numbered keeps the name that it went under, which a backend may have applied.
    bool isNamedByPlace = false;

    /// An earlier version reads a file with one more line as one that holds the tag and the number alone: it keeps the
    /// list, counts none of its lines as sent, and goes on from the sending that the backend names.
    static constexpr std::string_view BY_PLACE = "named by its place";

    static StoredListTag Read(const CacheFile& file) {
        std::vector<std::string> lines = Text::Split(file.Read().value_or(""), '\n');
        StoredListTag stored;
        if (!lines.empty() && !lines[0].empty()) stored.etag = lines[0];
        if (lines.size() < 2 || !Guid::TryParse(lines[1])) return stored;
        stored.listNumber = lines[1];
        if (lines.size() == 7 && lines[5] == BY_PLACE) {
            stored.sendingRound = Text::TryParseDecimal(lines[6]).value_or(0);
            lines.pop_back();
        }
        if (lines.size() == 6 && lines[5] == BY_PLACE) {
            stored.isNamedByPlace = true;
            lines.pop_back();
        }
        if (lines.size() < 3 || lines.size() > 5) return stored;
        stored.sentLines = Text::TryParseDecimal(lines[2]).value_or(0);
        if (lines.size() < 4) return stored;
        const std::string_view sending = lines[3];
        const size_t dot = std::min(sending.find('.'), sending.size());
        stored.sending = ReadSendingNumber(sending.substr(0, dot)).value_or(0);
        const std::optional<size_t> sentBefore = lines.size() == 5 ? Text::TryParseDecimal(lines[4]) : std::nullopt;
        if (stored.sending == 0 || dot == sending.size() || !sentBefore || !Guid::TryParse(sending.substr(dot + 1)))
            return stored;
        stored.sendingKey = sending.substr(dot + 1);
        stored.sentBeforeSending = *sentBefore;
        return stored;
    }

    void Write(const CacheFile& file) const {
        if (!listNumber) {
            file.Write(etag.value_or(""));
            return;
        }
        std::string text =
            fmt::format("{}\n{}\n{}\n{}", etag.value_or(""), *listNumber, sentLines, WriteSendingNumber(sending));
        if (sendingKey) {
            text += fmt::format(".{}\n{}", *sendingKey, sentBeforeSending);
        } else if (isNamedByPlace) {
            // Without a key the fifth line names no sending.
            text += "\n0";
        }
        if (isNamedByPlace) text += fmt::format("\n{}", BY_PLACE);
        // Every list of a later round is named by its place.
        if (isNamedByPlace && sendingRound > 0) text += fmt::format("\n{}", sendingRound);
        file.Write(text);
    }

    /// Whether the next sending goes under a new part, in the next round: at the latest where no number is left, and
    /// past half of them, which only a highest that a backend named or a damaged file takes the device to, as soon as
    /// none of the list's lines has gone out under its name. Under the new name the backend applies all of them, where
    /// it may have applied some under the old one already.
    [[nodiscard]] bool NeedsNewRound() const {
        return sending >= LAST_SENDING || (sending > LAST_PLAIN_SENDING && sentLines == 0 && isNamedByPlace);
    }

    /// The last sending as it went, where no number is left to send the list's lines again under the part that they
    /// went under, and the device made that sending: the backend answers it again as it did, or takes it where it
    /// never arrived, and none of those lines counts twice. Its request named the sending before it too, which the
    /// file does not keep: the backend needs that only where that one never arrived either. The lines after those go
    /// with the answer as lines that the backend lacks, which the device tells by the model of its last sync alone: so
    /// none where they would go without it, nor where the list no longer holds the lines that it sent, as after damage.
    [[nodiscard]] std::optional<ListToSend> RepeatOfLastSending(std::string_view lines,
                                                                bool holdsModelOfLastSync) const {
        if (sending < LAST_SENDING || sentLines == 0 || !sendingKey || !listNumber) return std::nullopt;
        size_t end = 0;
        for (size_t line = 0; line < sentLines; ++line) {
            const size_t lineBreak = lines.find('\n', end);
            if (lineBreak == std::string_view::npos) return std::nullopt;
            end = lineBreak + 1;
        }
        if (end < lines.size() && !holdsModelOfLastSync) return std::nullopt;
        return ListToSend{.etag = etag,
                          .listNumber = *listNumber,
                          .isNamedByPlace = isNamedByPlace,
                          .sendingRound = sendingRound,
                          .sentBefore = sentBeforeSending,
                          .sending = SendingName(),
                          .lines = std::string(lines.substr(0, end))};
    }

    /// The list goes under the new part as a new one, of which nothing has gone.
    void StartNewRound() {
        ++sendingRound;
        sending = 0;
        sentLines = 0;
        sendingKey.reset();
        sentBeforeSending = 0;
        isNamedByPlace = true;
    }

    /// As a request names it.
    [[nodiscard]] std::string SendingName() const { return fmt::format("{}.{}", sending, sendingKey.value_or("")); }
};

/// Random, so that it cannot repeat in practice, not even after the file is lost or damaged, where a counter could.
std::string NewListNumber() {
    return Guid::NewGuid().ToString();
}

/// The numbers of the lists that this run made. Another copy of the data folder, which a backup may take at any time,
/// holds them too, but any run of it has them from a run before its own. Main thread only.
struct ListsOfThisRun {
    std::unordered_set<std::string> numbers;
};

std::unordered_set<std::string>& NumberedInThisRun() {
    return Static<ListsOfThisRun>().numbers;
}

/// Once the list's number is made, on the main thread.
Task<> NoteNumbered(Task<std::string> numbering) {
    NumberedInThisRun().insert(co_await std::move(numbering));
}

/// Where it numbered the list, the list is this run's.
Task<ListToSend> NoteIfNumbered(Task<std::pair<ListToSend, bool>> taking) {
    auto [list, isNumberedNow] = co_await std::move(taking);
    if (isNumberedNow) NumberedInThisRun().insert(list.listNumber);
    co_return std::move(list);
}

/// Whether no other copy of the data folder can send the list under its name (see `OpenListToNewPlay`). One without a
/// number is numbered as it goes, by this run.
bool TakesNewPlay(const StoredListTag& stored, const std::unordered_set<std::string>& numbered,
                  bool isPlaceOfThisMachine) {
    return !stored.listNumber || numbered.contains(*stored.listNumber) ||
           (stored.isNamedByPlace && isPlaceOfThisMachine);
}

/// The tag of an answer, with the number of the list that comes after the one that it empties, none of whose lines
/// has been sent, and the stored number of the last sending: no request goes between a staging and its finish. Gives
/// the list's number.
std::string StageListTag(const CacheFile& stored, const CacheFile& staged, std::optional<std::string> etag) {
    // Not its key: nothing of the new list has gone, so the next request names no sending that raised its count.
    const StoredListTag last = StoredListTag::Read(stored);
    const StoredListTag tag{.etag = std::move(etag),
                            .listNumber = NewListNumber(),
                            .sending = last.sending,
                            .sendingRound = last.sendingRound,
                            .isNamedByPlace = true};
    tag.Write(staged);
    return *tag.listNumber;
}

struct Save {
    explicit Save(const CacheHandle& cache)
        : model(cache.GetFile(CacheType::Model)),
          staged(model.Beside(CacheFile::STAGED_SUFFIX)),
          list(cache.GetFile(CacheType::List)),
          etag(cache.GetFile(CacheType::Etag)),
          stagedEtag(etag.Beside(CacheFile::STAGED_SUFFIX)),
          emptiedListEtag(etag.Beside(EMPTIED_LIST_SUFFIX)),
          carried(list.Beside(WaitingList::CARRIED_SUFFIX)),
          stagedCarried(carried.Beside(CacheFile::STAGED_SUFFIX)),
          folded(list.Beside(FOLDED_SUFFIX)),
          stagedFolded(folded.Beside(CacheFile::STAGED_SUFFIX)) {}

    CacheFile model;
    CacheFile staged;
    CacheFile list;
    CacheFile etag;
    /// Counts only beside a staged model. Each online commit writes it before the model, so one that is left over from
    /// a commit that never staged its model is overwritten before it could count.
    CacheFile stagedEtag;
    /// Counts alone: it empties the list as it takes the tag's place.
    CacheFile emptiedListEtag;
    /// Lines that an online commit carries over: they too count only beside a staged model, and each online commit
    /// writes or deletes them before the model.
    CacheFile carried;
    CacheFile stagedCarried;
    /// Offline only, while the device has synced: the lines that offline commits emptied from the list, whose events
    /// the model holds. Their staged length counts only beside a staged model, and each offline commit writes or
    /// deletes it before the model.
    CacheFile folded;
    CacheFile stagedFolded;

    /// The first `count` of the lines, or as many of them as the file can hold; says how many it holds.
    size_t StageCarried(const std::vector<std::string>& lines, size_t count) const {
        std::string stored;
        size_t staged = 0;
        for (; staged < std::min(count, lines.size()); ++staged) {
            std::string line = list.Encrypt(lines[staged]) + '\n';
            if (line.size() > stagedCarried.MaxLength() - stored.size()) break;
            stored += line;
        }
        if (staged == 0) {
            stagedCarried.Delete();
        } else {
            stagedCarried.WriteStored(stored);
        }
        return staged;
    }

    void FinishCarried() const {
        if (stagedCarried.Exists()) stagedCarried.MoveTo(carried);
    }
};

/// All that a commit touches, in a form that can go to a worker.
struct Saves {
    Save offline{CacheHandler<OfflineCache>::GetCacheHandler()};
    Save online{CacheHandler<OnlineCache>::GetCacheHandler()};

    /// Whether the offline commit of a synced device folds the list's lines. While the folded lines can take them
    /// within their bound it does; past it, the list keeps them and the model stays as it is, since the list may hold
    /// the only lines of those events that the backend is yet to get, and a start replays them. Once the list itself
    /// holds more than three quarters of its bound, it folds all the same, and the lines that the folded ones cannot
    /// take go without a copy for the backend: the device's own progress is committed before its list can refuse a
    /// line.
    [[nodiscard]] bool CanFold() const {
        return online.model.Length() == 0 || offline.folded.Length() + FoldedLength() <= offline.folded.MaxLength() ||
               IsListNearItsBound();
    }

    /// Less than a quarter of the bound left: far more than the play between two flushes adds.
    [[nodiscard]] bool IsListNearItsBound() const { return FoldedLength() > offline.list.MaxLength() / 4 * 3; }

    /// What the finish folds: the list's lines, and the carried ones that wait beside it, which the model holds as
    /// well, and of which the online list may have taken only the first.
    [[nodiscard]] size_t FoldedLength() const { return offline.list.Length() + offline.carried.Length(); }

    /// Beside both lists, before the online model. The offline list's lines are the shorter, not encrypted for the
    /// backend, so the online carried lines are the first of the offline ones that fit: those that follow wait in the
    /// offline save alone, where an exchange after the one that sends the online ones, which brings the backend's
    /// model, finds them missing, and carries them in their turn.
    void StageCarried(const std::vector<std::string>& lines) const {
        const size_t kept = offline.StageCarried(lines, lines.size());
        const size_t sent = online.StageCarried(lines, kept);
        if (kept < lines.size()) {
            Post(LogLevel::Error,
                 fmt::format("[ {} ] can hold no more than the {} bytes that a start reads, so the last {} of the {} "
                             "lines that the backend lacks are lost.",
                             offline.stagedCarried.GetPath().string(), offline.stagedCarried.MaxLength(),
                             lines.size() - kept, lines.size()));
        }
        if (sent < kept) {
            Post(LogLevel::Warning,
                 fmt::format("The backend gets {} of the {} lines that it lacks with the next request; the rest "
                             "wait beside [ {} ] for a sign-in after it.",
                             sent, kept, offline.list.GetPath().string()));
        }
    }

    /// Any thread may get here, and only the main one logs.
    static void Post(LogLevel level, std::string message) {
        Scheduler::Post([level, message = std::move(message)] { Log::Write(level, message); });
    }

    /// Before an offline model, on a worker: the length of the folded lines, after which the finish puts those of the
    /// list. It reads the lengths of the files alone, so that its cost does not grow with the play since the last sync.
    void StageFolded() const {
        if (FoldedLength() == 0 || online.model.Length() == 0) {
            offline.stagedFolded.Delete();
            return;
        }
        // The finish folds the list's lines as the disk holds them, and a restart after a power cut may be what
        // finishes: a line that the cut took from the list would be in the model alone on the device, and, where the
        // backend skips its online copy, lost.
        offline.list.Sync();
        offline.stagedFolded.WriteStored(std::to_string(offline.folded.Length()));
    }

    /// Before an offline model, which takes in events whose lines the online list, or one beside it where a failed
    /// write left it, keeps for the backend: nothing puts an append on the disk before a later rename unless it is
    /// synced.
    void SyncOnlineLines() const {
        online.list.Sync();
        online.list.Beside(WaitingList::JOINING_SUFFIX).Sync();
        online.list.Beside(WaitingList::WAITING_SUFFIX).Sync();
    }

    /// Before the list is emptied, whose lines it takes, and before the model, whose rename ends the finish: a leftover
    /// would be replaced by the next commit, with the lines of this one gone from the list. Writing after the staged
    /// length, it cuts off what a finish that was cut short appended, so it can be repeated at will. An older game
    /// staged the folded lines whole, which take the place of the stored ones.
    void FinishFolded() const {
        const std::optional<std::string> staged = offline.stagedFolded.ReadStored();
        if (!staged) return;
        const std::optional<size_t> length = Text::TryParseDecimal(*staged);
        if (!length) {
            offline.stagedFolded.MoveTo(offline.folded);
            return;
        }
        // Past the bound, where the list was near its own (see `CanFold`) or an older game staged the commit, the later
        // lines go without a copy.
        offline.folded.WriteStoredAfter(
            *length,
            offline.folded.KeepFitting(offline.list.ReadWholeLines() + offline.carried.ReadWholeLines(), *length));
        offline.stagedFolded.Delete();
    }

    [[nodiscard]] bool IsStaged() const {
        return offline.staged.Exists() || online.staged.Exists() || online.emptiedListEtag.Exists() ||
               WaitingList::IsUnfinished(offline.list) || WaitingList::IsUnfinished(online.list);
    }

    /// Lines that joined are taken in before any model: a commit is started only once they are.
    void FinishWaiting() const {
        WaitingList::Finish(offline.list);
        WaitingList::Finish(online.list);
    }

    // Where both are unfinished the online one is the later, because an offline commit finishes all before it. A list
    // emptied without a model comes before either: each exchange finishes all before it sends.
    void FinishModels() const {
        if (online.emptiedListEtag.Exists()) {
            online.list.Clear();
            online.emptiedListEtag.MoveTo(online.etag);
        }
        if (offline.staged.Exists()) {
            FinishFolded();
            offline.list.Clear();
            // Lines carried over stand for events that the model holds as well.
            offline.carried.Delete();
            offline.staged.MoveTo(offline.model);
        }
        if (online.staged.Exists()) {
            // Where a commit of the older form left none, the tag that is stored stays.
            if (online.stagedEtag.Exists()) online.stagedEtag.MoveTo(online.etag);
            online.list.Clear();
            RetireOfflineSave();
            online.FinishCarried();
            offline.FinishCarried();
            online.staged.MoveTo(online.model);
        }
    }

    void RetireOfflineSave() const {
        if (!offline.model.ReadStored().value_or("").empty()) offline.model.MoveTo(offline.model.Beside(BACKUP_SUFFIX));
        offline.model.Clear();
        offline.list.Clear();
        offline.folded.Delete();
        offline.stagedFolded.Delete();
    }
};

}  // namespace

Task<bool> CommitOffline(std::string json) {
    co_return co_await RunInBackground([saves = Saves(), json = std::move(json)] {
        saves.FinishWaiting();
        saves.FinishModels();
        if (!saves.CanFold()) return false;
        saves.SyncOnlineLines();
        saves.StageFolded();
        saves.offline.staged.Write(json);
        return true;
    });
}

Task<> CommitOnline(std::string json, std::optional<std::string> etag, const CarriedLinesSource& carriedLines,
                    const std::vector<std::string>& missed) {
    std::vector<std::string> carried = carriedLines ? carriedLines(missed) : missed;
    return NoteNumbered(RunInBackground(
        [saves = Saves(), json = std::move(json), etag = std::move(etag), carried = std::move(carried)] {
            std::string listNumber = StageListTag(saves.online.etag, saves.online.stagedEtag, etag);
            saves.StageCarried(carried);
            saves.online.staged.Write(json);
            return listNumber;
        }));
}

Task<> CommitEmptiedList(std::optional<std::string> etag) {
    return NoteNumbered(RunInBackground([saves = Saves(), etag = std::move(etag)] {
        return StageListTag(saves.online.etag, saves.online.emptiedListEtag, etag);
    }));
}

Task<ListToSend> TakeListToSend() {
    return NoteIfNumbered(RunInBackground([online = Saves().online, offlineList = Saves().offline.list] {
        // Whole lines only, not a last line that a crash cut short: the next append cuts it off, and the backend would
        // take a new line that begins with the same bytes for part of a list that it has already applied.
        // Synced before it goes: a restart after a power cut sends again what the disk kept, and the backend knows a
        // resend only by the list that it applied. And before the count, which must never count lines that the disk
        // lost. The offline list too, which holds the device's own copies of what it sends: a backend that skips a
        // line, as one that reads lines by its newest key alone skips one of an earlier key, gets the copy, where a
        // power cut would leave the line to the online list alone.
        std::string lines = online.list.ReadWholeLines();
        offlineList.Sync();
        online.list.Sync();
        StoredListTag stored = StoredListTag::Read(online.etag);
        if (stored.NeedsNewRound()) {
            // It stores nothing: the answer empties the list, and the lines after those that it repeats go with the
            // backend's model as lines that the backend lacks, to the next list, in the new round.
            if (std::optional<ListToSend> repeat = stored.RepeatOfLastSending(lines, online.model.Length() > 0)) {
                Saves::Post(LogLevel::Warning,
                            fmt::format("The device's sendings ran out of numbers with {} lines of its list sent: "
                                        "sending {} goes again as it went, and what was played after it goes with "
                                        "the answer, under a new part of its lists' names.",
                                        stored.sentLines, stored.sending));
                return std::pair(std::move(*repeat), false);
            }
            if (stored.sentLines > 0) {
                Saves::Post(LogLevel::Warning,
                            fmt::format("The device's sendings ran out of numbers with {} lines of its list sent, "
                                        "which go again under a new part of its lists' names: the backend takes them "
                                        "for new ones, and counts twice any of them that it applied already.",
                                        stored.sentLines));
            }
            stored.StartNewRound();
        }
        ListToSend sent{.etag = stored.etag, .sentBefore = stored.sentLines};
        if (stored.sendingKey)
            sent.previousSending =
                PreviousSending{.name = stored.SendingName(), .sentBefore = stored.sentBeforeSending};
        const auto sendingLines = static_cast<size_t>(std::ranges::count(lines, '\n'));
        // Before it is sent: under another number a backend would take the same list, sent again, for a new one, with
        // a lower count it would apply again what it applied of this sending, and a sending number that a request
        // has had already would have the backend take this request for that one.
        const bool isNumberedNow = !stored.listNumber;
        if (isNumberedNow) {
            stored.listNumber = NewListNumber();
            // Also where an older game sent the list unnamed: by the identifier alone, two copies of its folder, as a
            // backup restored onto another phone, would send their own numbers under one device's part, and the
            // backend, which has then known that part, would no longer take the second for that list sent again.
            stored.isNamedByPlace = true;
        }
        stored.sentLines = std::max(sendingLines, stored.sentLines);
        ++stored.sending;
        // The key tells this request from another that a copy of the saves makes under the same number, which may
        // well hold the same lines.
        stored.sendingKey = Guid::NewGuid().ToString();
        stored.sentBeforeSending = sent.sentBefore;
        stored.Write(online.etag);
        sent.listNumber = *stored.listNumber;
        sent.isNamedByPlace = stored.isNamedByPlace;
        sent.sendingRound = stored.sendingRound;
        sent.sending = stored.SendingName();
        sent.lines = std::move(lines);
        return std::pair(std::move(sent), isNumberedNow);
    }));
}

Task<bool> OpenListToNewPlay(bool isPlaceOfThisMachine) {
    co_await FinishAsync();
    struct Opening {
        bool isOpen = true;
        std::optional<std::string> newNumber;
    };
    const Opening opening = co_await RunInBackground(
        [online = Saves().online, numbered = NumberedInThisRun(), isPlaceOfThisMachine]() -> Opening {
            StoredListTag stored = StoredListTag::Read(online.etag);
            if (TakesNewPlay(stored, numbered, isPlaceOfThisMachine)) return {};
            if (online.list.Length() > 0 || WaitingList::HasLines(online.list)) return {.isOpen = false};
            stored.listNumber = NewListNumber();
            stored.isNamedByPlace = true;
            stored.sentLines = 0;
            stored.sendingKey.reset();
            stored.sentBeforeSending = 0;
            stored.Write(online.etag);
            return {.newNumber = stored.listNumber};
        });
    if (opening.newNumber) NumberedInThisRun().insert(*opening.newNumber);
    co_return opening.isOpen;
}

Task<bool> IsListTakingNewPlay(bool isPlaceOfThisMachine) {
    co_return co_await RunInBackground(
        [etag = Saves().online.etag, numbered = NumberedInThisRun(), isPlaceOfThisMachine] {
            return TakesNewPlay(StoredListTag::Read(etag), numbered, isPlaceOfThisMachine);
        });
}

Task<> DropVersionTag() {
    // A commit left unfinished would bring a tag back.
    co_await FinishAsync();
    co_await RunInBackground([etag = Saves().online.etag] {
        StoredListTag stored = StoredListTag::Read(etag);
        stored.etag.reset();
        stored.Write(etag);
    });
}

Task<> GoOnFromSending(uint64_t highest, size_t sentBefore) {
    co_await FinishAsync();
    co_await RunInBackground([etag = Saves().online.etag, highest, sentBefore] {
        StoredListTag stored = StoredListTag::Read(etag);
        if (!stored.listNumber) return;
        stored.sending = std::max(stored.sending, highest);
        // The backend took none of the refused sending's lines, nor ever will: its number stays below the highest.
        // The count is what it was before that sending, so the next request needs to name none.
        stored.sentLines = std::min(stored.sentLines, sentBefore);
        stored.sendingKey.reset();
        stored.Write(etag);
    });
}

void Finish() {
    const Saves saves;
    saves.FinishWaiting();
    saves.FinishModels();
}

Task<> FinishAsync() {
    const Saves saves;
    if (!saves.IsStaged()) co_return;
    co_await RunInBackground([saves] {
        saves.FinishWaiting();
        saves.FinishModels();
    });
}

bool IsOfflineListNearItsBound() {
    return Saves().IsListNearItsBound();
}

bool IsUnfinished() {
    return Saves().IsStaged();
}

std::vector<CacheFile> AllFiles(const CacheHandle& cache) {
    const CacheFile& model = cache.GetFile(CacheType::Model);
    const CacheFile& list = cache.GetFile(CacheType::List);
    const CacheFile& etag = cache.GetFile(CacheType::Etag);
    const CacheFile carried = list.Beside(WaitingList::CARRIED_SUFFIX);
    const CacheFile folded = list.Beside(FOLDED_SUFFIX);
    return {model,
            model.Beside(CacheFile::STAGED_SUFFIX),
            model.Beside(BACKUP_SUFFIX),
            list,
            list.Beside(CacheFile::STAGED_SUFFIX),
            list.Beside(WaitingList::WAITING_SUFFIX),
            list.Beside(WaitingList::JOINING_SUFFIX),
            carried,
            carried.Beside(CacheFile::STAGED_SUFFIX),
            folded,
            folded.Beside(CacheFile::STAGED_SUFFIX),
            etag,
            etag.Beside(CacheFile::STAGED_SUFFIX),
            etag.Beside(EMPTIED_LIST_SUFFIX)};
}

Task<> TakeInWaitingLines() {
    return RunInBackground([saves = Saves()] {
        WaitingList::TakeIn(saves.online.list);
        WaitingList::TakeIn(saves.offline.list);
    });
}

}  // namespace GameMeta::ModelCommit
