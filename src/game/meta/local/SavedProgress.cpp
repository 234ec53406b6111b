#include "game/meta/local/SavedProgress.h"

#include <fmt/format.h>

#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/json/MetaJson.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "interop/rules/ModelFitting.h"
#include "runtime/io/TextReader.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta::SavedProgress {

using namespace Ostrevan;

namespace {

template <class Kind>
CacheFile ModelFile() {
    return CacheHandler<Kind>::GetCacheHandler().GetFile(CacheType::Model);
}

Task<> SetAside(CacheFile file, std::string reason) {
    const CacheFile target = file.Beside(DAMAGED_SUFFIX);
    Log::Error(fmt::format("The save [ {} ] is damaged, and is kept as [ {} ]. {}", file.GetPath().string(),
                           target.GetPath().filename().string(), reason));
    return RunInBackground([file, target] { file.MoveTo(target); });
}

Task<std::optional<GameModel>> ReadModel(CacheFile file) {
    std::string stored = (co_await RunInBackground([file] { return file.ReadStored(); })).value_or("");
    std::string fault;
    try {
        co_return MetaJson::ReadModel(file.Decrypt(std::move(stored)));
    } catch (const std::exception& error) {
        fault = error.what();
    }
    co_await SetAside(file, fault);
    co_return std::nullopt;
}

Task<std::optional<GameModel>> ReadSave(CacheFile file) {
    auto model = co_await ReadModel(file);
    if (model) FitToRules(*model, fmt::format("save [ {} ]", file.GetPath().filename().string()));
    co_return model;
}

/// Finishing a commit of anything but a model would destroy a sound save.
Task<> CheckStagedModel(CacheFile model) {
    const CacheFile staged = model.Beside(ModelCommit::STAGED_SUFFIX);
    if (!staged.Exists() || co_await ReadModel(staged)) co_return;
    if (staged.Exists()) co_await SetAside(staged, "It holds no model.");
}

}  // namespace

Task<> Recover() {
    co_await CheckStagedModel(ModelFile<OfflineCache>());
    co_await CheckStagedModel(ModelFile<OnlineCache>());
    co_await ModelCommit::FinishAsync();
    co_await ModelCommit::TakeInWaitingLines();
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

std::shared_ptr<const GameModelConfig> ReadRules() {
    const CacheFile file = ModelFile<ConfigCache>();
    // Outside the handler below: fitting the model to older rules because of a passing fault could drop progress.
    std::string stored = file.ReadStored().value_or("");
    try {
        return MetaJson::ReadRules(file.Decrypt(std::move(stored)));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The rules in [ {} ] are unusable, so the built-in ones apply. {}",
                               file.GetPath().string(), error.what()));
        return nullptr;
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
            TryApply(*changeEvent, model);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Line {} of the saved events is skipped. {}", lineNumber, error.what()));
        }
    }
    co_return lineNumber > 0;
}

/// A model keeps what the rules can serve. `ModelFitting` tells why each value that they cannot serve has to change.
void FitToRules(GameModel& model, std::string_view origin) {
    const auto rules = GameModelConfig::Current();
    rules->TryUpdate(model);
    for (const std::string& change : ModelFitting::Fit(model, *rules)) {
        Log::Warning(fmt::format("The {} is fitted to the rules: {}", origin, change));
    }
}

bool TryApply(const IGameModelChangeEvent& changeEvent, GameModel& model) {
    if (!changeEvent.Try(model)) return false;
    GameModel changed = model.Clone();
    changeEvent.Execute(changed);
    model = std::move(changed);
    return true;
}

}  // namespace GameMeta::SavedProgress
