#include "game/meta/local/SavedProgress.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/cache/WaitingList.h"
#include "game/meta/json/MetaJson.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "interop/rules/RulesCheck.h"
#include "runtime/core/Bytes.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/io/TextReader.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta::SavedProgress {

using namespace Ostrevan;

namespace {

template <class Kind>
CacheFile ModelFile() {
    return CacheHandler<Kind>::GetCacheHandler().GetFile(CacheType::Model);
}

template <class Kind>
CacheFile ListFile() {
    return CacheHandler<Kind>::GetCacheHandler().GetFile(CacheType::List);
}

std::string NameOf(const CacheFile& file) {
    return file.GetPath().filename().string();
}

/// Moves a damaged file out of the way.
Task<> SetAside(CacheFile file, std::string reason) {
    const std::string kept = co_await RunInBackground([file] { return file.SetAside(); });
    Log::Error(fmt::format("The save [ {} ] is damaged, and {}. {}", file.GetPath().string(), kept, reason));
}

/// Keeps a copy of a file, byte for byte, that is read all the same.
Task<std::string> KeepCopy(CacheFile file, std::string stored) {
    return RunInBackground([file, stored = std::move(stored)] { return file.KeepCopy(stored); });
}

/// A part that the save lacks starts anew, which may well cost progress: so the file as it was is kept first.
Task<> KeepIfPartsAreMissing(CacheFile file, std::string stored, const std::string& json) {
    std::vector<std::string> missing;
    try {
        missing = MetaJson::MissingParts(json);
    } catch (const std::exception&) {
        // It has been read as a model, so it parses.
    }
    if (missing.empty()) co_return;
    const std::string kept = co_await KeepCopy(file, std::move(stored));
    Log::Warning(fmt::format("The save [ {} ] has no {}, which starts anew; the file as it was {}.",
                             file.GetPath().string(), fmt::join(missing, ", "), kept));
}

/// The model that `file` holds, and its text as stored and as read.
struct StoredModel {
    std::optional<GameModel> model;
    std::string stored;
    std::string json;
};

Task<StoredModel> ReadModel(CacheFile file) {
    StoredModel read{.stored = (co_await RunInBackground([file] { return file.ReadStored(); })).value_or("")};
    std::string fault;
    try {
        read.json = file.Decrypt(read.stored);
        read.model = MetaJson::ReadModel(read.json);
        co_return read;
    } catch (const std::exception& error) {
        fault = error.what();
    }
    co_await SetAside(file, fault);
    co_return StoredModel{};
}

Task<std::optional<GameModel>> ReadSave(CacheFile file) {
    StoredModel read = co_await ReadModel(file);
    if (!read.model) co_return std::nullopt;
    co_await KeepIfPartsAreMissing(file, std::move(read.stored), read.json);
    MetaJson::FitToRules(*read.model, fmt::format("save [ {} ]", NameOf(file)));
    co_return std::move(read.model);
}

/// Finishing a commit of anything but a model would destroy a sound save.
Task<> CheckStagedModel(CacheFile model) {
    const CacheFile staged = model.Beside(CacheFile::STAGED_SUFFIX);
    if (!staged.Exists() || (co_await ReadModel(staged)).model) co_return;
    if (staged.Exists()) co_await SetAside(staged, "It holds no model.");
}

/// A staged list is always the list with whole lines added. Adopting any other would replace sound lines, and those
/// that wait beside the list, which stay when it is set aside. One that is kept may be an older game's, which holds the
/// lines that wait.
Task<> CheckStagedList(CacheFile list) {
    const CacheFile staged = list.Beside(CacheFile::STAGED_SUFFIX);
    const std::optional<std::string> fault = co_await RunInBackground([list, staged]() -> std::optional<std::string> {
        const std::optional<std::string> text = staged.ReadStored();
        if (!text) return std::nullopt;
        if (!text->starts_with(list.ReadWholeLines())) {
            return fmt::format("It does not begin with the lines of [ {} ].", NameOf(list));
        }
        if (!text->empty() && !text->ends_with('\n')) return "Its last line is cut short.";
        WaitingList::DropStagedWaiting(list);
        return std::nullopt;
    });
    if (fault) co_await SetAside(staged, *fault);
}

/// Whether the backend can read the line at all: plain events are objects, encrypted ones Base64 of whole blocks.
bool IsSendable(std::string_view line) {
    if (line.starts_with('{')) return true;
    try {
        const size_t size = Base64::Decode(line).size();
        return size > 0 && size % Aes::BLOCK_SIZE == 0;
    } catch (const FormatException&) {
        return false;
    }
}

/// Names at once the lines for the backend that it will skip whatever key it reads them by; the sign-in then carries
/// the device's own copies. A damaged line that still has the form of one is found only by the sign-in, and so is a
/// list that cannot be read.
Task<> NameUnsendableLines(CacheFile list) {
    const std::vector<int> numbers = co_await RunInBackground([list] {
        std::vector<int> unsendable;
        try {
            TextReader reader(list.ReadWholeLines());
            for (int number = 1; const auto line = reader.ReadLine(); ++number) {
                if (!IsSendable(*line)) unsendable.push_back(number);
            }
        } catch (const std::exception&) {
            unsendable.clear();
        }
        return unsendable;
    });
    if (numbers.empty()) co_return;
    const bool isOne = numbers.size() == 1;
    Log::Error(fmt::format("The backend will skip {} {} of [ {} ], which {} neither an event nor an encrypted one.",
                           isOne ? "line" : "lines", fmt::join(numbers, ", "), list.GetPath().string(),
                           isOne ? "is" : "are"));
}

/// Sets aside whatever stands in the place of a file of the saves, so that each is named at once and none stops a start
/// for good.
Task<> ClearWays() {
    std::vector<CacheFile> files = ModelCommit::AllFiles(CacheHandler<OfflineCache>::GetCacheHandler());
    std::ranges::move(ModelCommit::AllFiles(CacheHandler<OnlineCache>::GetCacheHandler()), std::back_inserter(files));
    // The rules are a model alone.
    files.push_back(ModelFile<ConfigCache>());
    return RunInBackground([files = std::move(files)] {
        for (const CacheFile& file : files) file.ClearWay();
    });
}

/// Every step that puts a model of the backend in place leaves an online list, so a device that has synced and has
/// none has lost it, as when something that no list could be stood in its place. Since the sync every line went to the
/// online list first and then to the offline one, and the offline commits since have kept the lines that they emptied
/// from it as its folded lines: together those are the lines that the model of the last sync lacks, and they go to the
/// backend again. It comes after every unfinished step is done, which may put a list there and which leaves no line
/// both folded and listed, and before the waiting lines join the lists. A kill before its write leaves the list
/// missing, for the next start to do the same.
Task<> RelistOfflineLines() {
    return RunInBackground(
        [online = ListFile<OnlineCache>(), offline = ListFile<OfflineCache>(), synced = ModelFile<OnlineCache>()] {
            if (File::IsTaken(online.GetPath()) || synced.ReadStored().value_or("").empty()) return;
            const CacheFile folded = offline.Beside(ModelCommit::FOLDED_SUFFIX);
            online.WriteStored(online.KeepFitting(folded.ReadWholeLines() + offline.ReadWholeLines()));
        });
}

}  // namespace

Task<> Recover() {
    co_await ClearWays();
    co_await CheckStagedModel(ModelFile<OfflineCache>());
    co_await CheckStagedModel(ModelFile<OnlineCache>());
    co_await CheckStagedList(ListFile<OfflineCache>());
    co_await CheckStagedList(ListFile<OnlineCache>());
    co_await ModelCommit::FinishAsync();
    co_await RelistOfflineLines();
    co_await ModelCommit::TakeInWaitingLines();
    co_await NameUnsendableLines(ListFile<OnlineCache>());
}

Task<StartingModel> ReadStartingModel() {
    const CacheFile offline = ModelFile<OfflineCache>();
    if (auto model = co_await ReadSave(offline)) co_return {.model = std::move(model), .isOffline = true};
    if (auto model = co_await ReadOnlineModel()) co_return {.model = std::move(model)};
    // Only a sync empties the offline model, and it leaves an online one.
    if (offline.Exists()) co_await SetAside(offline, "It holds no model.");
    co_return {};
}

Task<std::optional<GameModel>> ReadOnlineModel() {
    return ReadSave(ModelFile<OnlineCache>());
}

Task<bool> HasOnlineModel() {
    return RunInBackground([file = ModelFile<OnlineCache>()] { return !file.ReadStored().value_or("").empty(); });
}

Task<std::shared_ptr<const GameModelConfig>> ReadRules() {
    const CacheFile file = ModelFile<ConfigCache>();
    const auto builtIn = [&file](const std::exception& error) -> std::shared_ptr<const GameModelConfig> {
        Log::Error(fmt::format("The rules in [ {} ] are unusable, so the built-in ones apply. {}",
                               file.GetPath().string(), error.what()));
        return nullptr;
    };
    try {
        const std::optional<std::string> json = co_await RunInBackground([file] { return file.Read(); });
        co_return MetaJson::ReadRules(json.value_or(""));
    } catch (const InvalidFileException& error) {
        // Something other than a file there, or one too large to hold rules, is as unusable as damaged rules.
        co_return builtIn(error);
    } catch (const IOException&) {
        // Fitting the model to older rules because of a passing fault of the disk could drop progress.
        throw;
    } catch (const std::exception& error) {
        co_return builtIn(error);
    }
}

Task<bool> ApplyCachedEvents(GameModel& model) {
    TextReader reader((co_await CacheHandler<OfflineCache>::GetCacheHandler().ReadListFile()).value_or(""));
    int lineNumber = 0;
    while (const auto line = reader.ReadLine()) {
        ++lineNumber;
        try {
            const auto changeEvent = MetaJson::ReadEvent(*line);
            if (!changeEvent) throw FormatException("It holds no event.");
            RulesCheck::CheckSent(*changeEvent);
            TryApply(*changeEvent, model);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Line {} of the saved events is skipped. {}", lineNumber,
                                   Text::Clip(error.what(), MetaJson::MAX_LOGGED_BYTES)));
        }
    }
    co_return lineNumber > 0;
}

bool TryApply(const IGameModelChangeEvent& changeEvent, GameModel& model) {
    if (!changeEvent.Try(model)) return false;
    GameModel changed = model.Clone();
    changeEvent.Execute(changed);
    model = std::move(changed);
    return true;
}

}  // namespace GameMeta::SavedProgress
