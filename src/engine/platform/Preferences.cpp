#include "engine/platform/Preferences.h"

#include <map>
#include <variant>

#include "engine/platform/Application.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/reflection/ValueSerializers.h"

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

    void Save() {
        if (!_isChanged || _folder.empty()) return;
        Json::Object members;
        for (const auto& [key, value] : _values) {
            Json stored = std::visit([](const auto& plain) { return Json(plain); }, value);
            members.emplace_back(key, Json::Object{{KIND_NAMES[value.index()], std::move(stored)}});
        }
        File::ReplaceAtomically(FilePath(), Json(std::move(members)).ToString(JsonLayout::Indented));
        _isChanged = false;
    }

private:
    [[nodiscard]] Path FilePath() const { return _folder / "preferences.json"; }

    void Open(const Path& folder) {
        *this = Store();
        _folder = folder;
        // Anything else that stands there, a pipe or a device, is no file of preferences and is set aside too.
        if (!File::IsTaken(FilePath())) return;
        try {
            const Json json = Json::Parse(File::ReadAllText(FilePath(), MAX_FILE_LENGTH));
            for (const auto& [key, value] : json.AsObject()) _values.insert_or_assign(key, ReadValue(value));
        } catch (const Exception& error) {
            _values.clear();
            SetAside(error);
        }
    }

    void SetAside(const Exception& error) const {
        const Path aside = FilePath().concat(".broken");
        Log::Warning("The preferences cannot be read, and are set aside as " + aside.string() + ": " + error.Message());
        Log::Catching([&] { File::Rename(FilePath(), aside); });
    }

    Path _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
};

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

}  // namespace Engine::Preferences
