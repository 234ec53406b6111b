#include "engine/platform/Preferences.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <variant>

#include "engine/platform/Application.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Log.h"
#include "runtime/core/RaiseCatching.h"
#include "runtime/core/Static.h"
#include "runtime/reflection/ValueSerializers.h"
#include "runtime/tasks/Scheduler.h"

namespace Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

/// Each value is stored with its kind, {"float": 1}, since JSON has only one kind of number.
constexpr std::array<const char*, std::variant_size_v<Value>> KIND_NAMES{"int", "float", "string"};
/// A real file holds a few settings, under 1 KB.
constexpr size_t MAX_FILE_LENGTH = size_t{1} << 20;

Value ReadValue(const Json& json) {
    if (const Json* integer = json.Find("int")) return Narrow<int>(integer->AsInteger());
    if (const Json* text = json.Find("string")) return text->AsString();
    float number = 0;
    JsonReader reader;
    Serializer<float>::Read(number, Require(json.Find("float"), "kind of a preference"), reader);
    return number;
}

/// How the latest write of the present data folder's file that the main thread has heard of failed, null where it
/// went through, and who is told when that changes.
struct LastWriteFailure {
    std::exception_ptr failure;
    Event<> changed;
};

/// Logs a failure, and has `WriteFailure` tell it. A file of a data folder that is no longer open changes nothing.
void NoteWrite(const Path& file, const std::exception_ptr& error);

/// Replaces the files of the preferences off the main thread, as a sync may take long on a phone's storage: one write
/// at a time, in the order that the texts were handed, and of the texts for a file only the latest that is not yet
/// being written. It is no `Static`, as those belong to the main thread; any thread may use it.
class Writer {
public:
    static Writer& Instance() {
        static auto* const writer = new Writer();
        return *writer;
    }

    /// Has the file hold `text`, in place of any text for it that is not yet being written.
    void Hand(const Path& file, std::string text) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_failed, [&file](const Entry& failed) { return failed.file == file; });
        const auto waiting = std::ranges::find(_waiting, file, &Entry::file);
        if (waiting == _waiting.end()) {
            _waiting.push_back({file, std::move(text)});
        } else {
            waiting->text = std::move(text);
        }
    }

    /// Hands again the text whose write to the file failed, if any, and starts a worker that writes all that is handed,
    /// unless one is under way or nothing waits. Where no worker can start, the texts wait for the next save, and that
    /// throws.
    [[nodiscard]] std::optional<Task<>> Start(const Path& file) {
        if (!TryStart(file)) return std::nullopt;
        // Nobody else would end the writing: every later save would leave its text to it, and the quit wait for it.
        ScopeExit endWriting([this] { EndWriting(); });
        Task<> worker = RunInBackground([] { Instance().WriteAll(); });
        // The task of a worker ends in a frame after this at the soonest, so one that has ended never started.
        if (worker.IsCompleted()) worker.Result();
        endWriting.Dismiss();
        return worker;
    }

    /// The text that the file is to hold, where it is not known to be on the disk yet.
    [[nodiscard]] std::optional<std::string> Unwritten(const Path& file) const {
        const std::scoped_lock lock(_mutex);
        if (const auto waiting = std::ranges::find(_waiting, file, &Entry::file); waiting != _waiting.end())
            return waiting->text;
        if (_writing && _writing->file == file) return _writing->text;
        if (const auto failed = std::ranges::find(_failed, file, &Entry::file); failed != _failed.end())
            return failed->text;
        return std::nullopt;
    }

    /// Writes all that is handed, for a worker, which posts how each write went to the main thread, to be told there.
    void WriteAll() {
        WriteAll([](const Path& file, const std::exception_ptr& error) {
            Scheduler::Post([file, error] { NoteWrite(file, error); });
        });
    }

    /// Writes on this thread, once the write under way is done, all that is left and what failed for the file; a
    /// failure is logged.
    void WriteAllHere(const Path& file) {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return !_isWriting; });
        TakeBackFailed(file);
        _isWriting = true;
        lock.unlock();
        WriteAll(&NoteWrite);
    }

private:
    struct Entry {
        Path file;
        std::string text;
    };

    Writer() = default;

    /// True where a worker is to be started, to `WriteAll`.
    [[nodiscard]] bool TryStart(const Path& file) {
        const std::scoped_lock lock(_mutex);
        TakeBackFailed(file);
        if (_isWriting || _waiting.empty()) return false;
        _isWriting = true;
        return true;
    }

    void EndWriting() {
        {
            const std::scoped_lock lock(_mutex);
            _isWriting = false;
        }
        _idle.notify_all();
    }

    void TakeBackFailed(const Path& file) {
        const auto failed = std::ranges::find(_failed, file, &Entry::file);
        if (failed == _failed.end()) return;
        _waiting.push_back(std::move(*failed));
        _failed.erase(failed);
    }

    /// Each file is replaced atomically: a kill at any point leaves its old text or the new one.
    template <class Report>
    void WriteAll(const Report& report) {
        std::unique_lock lock(_mutex);
        while (!_waiting.empty()) {
            _writing = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            std::exception_ptr error;
            try {
                File::ReplaceAtomically(_writing->file, _writing->text);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            const Path file = _writing->file;
            // Tried again at the next save, unless a newer text for the file has come meanwhile.
            if (error && std::ranges::find(_waiting, file, &Entry::file) == _waiting.end())
                _failed.push_back(std::move(*_writing));
            _writing.reset();
            lock.unlock();
            report(file, error);
            lock.lock();
        }
        _isWriting = false;
        lock.unlock();
        _idle.notify_all();
    }

    mutable std::mutex _mutex;
    std::condition_variable _idle;
    bool _isWriting = false;
    std::deque<Entry> _waiting;
    std::optional<Entry> _writing;
    std::deque<Entry> _failed;
};

class Store {
public:
    /// The one for the present data folder.
    static Store& Current() {
        Store& store = Static<Store>();
        if (Application::HasDataFolder() && store._folder != Application::DataFolder()) {
            store.Open(Application::DataFolder());
        }
        return store;
    }

    [[nodiscard]] bool Has(std::string_view key) const { return _values.contains(key); }
    /// Whether `file` is the one that the values of this store, that of the present data folder, go to.
    [[nodiscard]] bool WritesTo(const Path& file) const { return !_folder.empty() && file == FilePath(); }

    template <class T>
    [[nodiscard]] T Get(std::string_view key, T defaultValue) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    void Set(std::string_view key, const Value& value) {
        const auto [entry, isNew] = _values.try_emplace(std::string(key), value);
        _isChanged |= isNew || entry->second != value;
        entry->second = value;
    }

    void Remove(std::string_view key) { _isChanged |= _values.erase(std::string(key)) > 0; }

    void Clear() {
        _values.clear();
        _isChanged = true;
    }

    /// The text is made here, as the values are the main thread's, and handed to the writer with this folder's file: a
    /// data folder opened later never gets it.
    void Save() {
        if (_folder.empty()) return;
        HandChanges();
        if (auto worker = Writer::Instance().Start(FilePath())) _worker = *std::move(worker);
    }

    void SaveAndWait() {
        if (_folder.empty()) return;
        HandChanges();
        Writer::Instance().WriteAllHere(FilePath());
    }

private:
    [[nodiscard]] Path FilePath() const { return _folder / "preferences.json"; }

    void Open(const Path& folder) {
        *this = Store();
        _folder = folder;
        // A text that is still to be written is newer than the file, and what a later save must build on.
        std::optional<std::string> text = Writer::Instance().Unwritten(FilePath());
        // Anything else that stands there, a pipe or a device, is no file of preferences and is set aside too.
        if (!text && !File::IsTaken(FilePath())) return;
        try {
            if (!text) text = File::ReadAllText(FilePath(), MAX_FILE_LENGTH);
            const Json json = Json::Parse(*text);
            for (const auto& [key, value] : json.AsObject()) _values.insert_or_assign(key, ReadValue(value));
        } catch (const Exception& error) {
            _values.clear();
            SetAside(error);
        }
    }

    void HandChanges() {
        if (!_isChanged) return;
        Json::Object members;
        for (const auto& [key, value] : _values) {
            Json stored = std::visit([](const auto& plain) { return Json(plain); }, value);
            members.emplace_back(key, Json::Object{{KIND_NAMES[value.index()], std::move(stored)}});
        }
        Writer::Instance().Hand(FilePath(), Json(std::move(members)).ToString(JsonLayout::Indented));
        _isChanged = false;
    }

    void SetAside(const Exception& error) const {
        const Path aside = FilePath().concat(".broken");
        Log::Warning("The preferences cannot be read, and are set aside as " + aside.string() + ": " + error.Message());
        Log::Catching([&] { File::Rename(FilePath(), aside); });
    }

    Path _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
    Task<> _worker;
};

void NoteWrite(const Path& file, const std::exception_ptr& error) {
    if (error) Log::Exception(error);
    if (!Store::Current().WritesTo(file)) return;
    LastWriteFailure& state = Static<LastWriteFailure>();
    if (!error && !state.failure) return;
    state.failure = error;
    RaiseCatching(state.changed);
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Store::Current().Get(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Store::Current().Get(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store::Current().Get(key, std::string(defaultValue));
}

void SetInt(std::string_view key, int value) {
    Store::Current().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store::Current().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store::Current().Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Store::Current().Has(key);
}

void DeleteKey(std::string_view key) {
    Store::Current().Remove(key);
}

void DeleteAll() {
    Store::Current().Clear();
}

void Save() {
    Log::Catching([] { Store::Current().Save(); });
}

void SaveAndWait() {
    Log::Catching([] { Store::Current().SaveAndWait(); });
}

const std::exception_ptr& WriteFailure() {
    return Static<LastWriteFailure>().failure;
}

Event<>& WriteFailureChanged() {
    return Static<LastWriteFailure>().changed;
}

}  // namespace Engine::Preferences
