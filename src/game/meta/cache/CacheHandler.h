#pragma once

#include <concepts>

#include "corvantis/json/JsonExt.h"
#include "game/meta/cache/CacheHandle.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace GameMeta {

/// The most that a player's model may hold. A real one holds some 3 KB, as its size is fixed by the rules' records.
inline constexpr size_t MAX_PLAYER_MODEL_LENGTH = size_t{4} << 20;

/// The rules that the backend sent last.
struct ConfigCache {
    static constexpr std::string_view TYPE_NAME = "ConfigCache";
    /// The built-in rules hold some 100 KB.
    static constexpr size_t MAX_MODEL_LENGTH = size_t{32} << 20;
};

/// The model as of its last local write, and the events applied since.
struct OfflineCache {
    static constexpr std::string_view TYPE_NAME = "OfflineCache";
    static constexpr size_t MAX_MODEL_LENGTH = MAX_PLAYER_MODEL_LENGTH;
};

/// The model of the last sync, its version tag, and the events that are yet to be sent.
struct OnlineCache {
    static constexpr std::string_view TYPE_NAME = "OnlineCache";
    static constexpr size_t MAX_MODEL_LENGTH = MAX_PLAYER_MODEL_LENGTH;
};

/// What is stored as its JSON, as opposed to a text that already is JSON.
template <class TModel>
concept CachedRecord = !std::convertible_to<TModel, std::string>;

/// The way to the files of one kind of cache. It adds records to the texts of `CacheHandle`; slow to compile.
template <class T>
class CacheHandler : public CacheHandle {
public:
    CacheHandler() = default;

    /// Waits while another thread holds the kind.
    [[nodiscard]] static CacheHandler GetCacheHandler() { return {Kind(), Kind()->hold.GetBusyScope()}; }

    /// None while another thread holds the kind.
    [[nodiscard]] static std::optional<CacheHandler> TryGetCacheHandler() {
        Corvantis::BusyScope hold = Kind()->hold.TryGetBusyScope();
        if (!hold) return std::nullopt;
        return CacheHandler(Kind(), std::move(hold));
    }

    using CacheHandle::AppendList;
    using CacheHandle::AppendListAsync;
    using CacheHandle::WriteModel;
    using CacheHandle::WriteModelAsync;

    // These four log a failure and end normally, so they are not for a save whose loss matters: see `ModelCommit`.

    template <CachedRecord TModel>
    void WriteModel(const TModel& model) const {
        try {
            WriteModel(TypedJson(model));
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }

    template <CachedRecord TModel>
    Task<> WriteModelAsync(TModel model) const {
        try {
            co_await WriteModelAsync(TypedJson(model));
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }

    /// None when the file is absent, empty or unreadable.
    template <class TModel>
    [[nodiscard]] std::optional<TModel> ReadModel() const {
        try {
            return Parse<TModel>(GetFile(CacheType::Model).Read());
        } catch (const std::exception& error) {
            Log::Error(error.what());
            return std::nullopt;
        }
    }

    template <class TModel>
    Task<std::optional<TModel>> ReadModelAsync() const {
        try {
            co_return Parse<TModel>(co_await ReadModelText());
        } catch (const std::exception& error) {
            Log::Error(error.what());
            co_return std::nullopt;
        }
    }

    // A single record is written without type names, the elements of a list with them.

    template <CachedRecord TModel>
    void AppendList(const TModel& model) const {
        AppendList(Corvantis::JsonExt::ToJson(model));
    }

    template <CachedRecord TModel>
    Task<> AppendListAsync(const TModel& model) const {
        co_await AppendListAsync(Corvantis::JsonExt::ToJson(model));
    }

    /// The lines before a failure stay.
    template <class TModel>
    void AppendList(const Corvantis::SimpleList<TModel>& modelsToCache) const {
        size_t written = 0;
        const auto entry = [&](size_t index) { return TypedJson(modelsToCache[static_cast<int>(index)]); };
        GetFile(CacheType::List).Append(modelsToCache.Count(), entry, written);
    }

    /// The list is not needed once the call has returned.
    template <class TModel>
    Task<> AppendListAsync(const Corvantis::SimpleList<TModel>& modelsToCache) const {
        std::vector<std::string> entries;
        std::exception_ptr failure;
        try {
            for (const TModel& model : modelsToCache) entries.push_back(TypedJson(model));
        } catch (...) {
            failure = std::current_exception();
        }
        co_await AppendEntriesAsync(std::move(entries));
        if (failure) std::rethrow_exception(failure);
    }

private:
    struct State {
        std::shared_ptr<Internal::CacheKindState> kind =
            std::make_shared<Internal::CacheKindState>(T::TYPE_NAME, T::MAX_MODEL_LENGTH);
    };

    CacheHandler(std::shared_ptr<Internal::CacheKindState> kind, Corvantis::BusyScope hold)
        : CacheHandle(std::move(kind), std::move(hold)) {}

    static const std::shared_ptr<Internal::CacheKindState>& Kind() { return Static<State>().kind; }

    static std::string TypedJson(const auto& model) {
        return Corvantis::JsonExt::ToJson(model, Corvantis::SerializationType::Auto);
    }

    template <class TModel>
    static std::optional<TModel> Parse(const std::optional<std::string>& json) {
        return Corvantis::JsonExt::FromJson<std::optional<TModel>>(json.value_or(""));
    }
};

}  // namespace GameMeta
