/*
 * Loads the languages and texts on first use, picks the language to start in and tells listeners
 * when it changes. The state holds the table and a pointer to the current language inside it, and
 * a lookup by key uses both. `SetLanguage` moves the pointer before it raises the event, so a
 * handler that looks up its text gets the new one.
 */
#include "engine/localization/Translations.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/platform/Preferences.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"

namespace Engine::Translations {
namespace {

constexpr std::string_view LANGUAGES_FILE = "languages.raw.json";
constexpr std::string_view PREFERENCE_KEY = "Localization/Language";

std::vector<Language> ReadLanguages() try {
    std::vector<Language> languages;
    const Json list = Json::Parse(Content::ReadText(LANGUAGES_FILE), JsonComments::Allow);
    for (const Json& entry : list.AsArray()) {
        const Json* name = entry.Find("name");
        const Json* code = entry.Find("code");
        const Json* enabled = entry.Find("enabled");
        if (!name || !code) throw FormatException("A language needs a name and a code.");
        // "enabled" may be left out, which means true.
        languages.push_back({name->AsString(), code->AsString(), !enabled || enabled->AsBool()});
    }
    // `StartingLanguage` falls back on the first entry without a check, so it has to exist and be
    // enabled.
    if (languages.empty() || !languages.front().enabled) throw FormatException("An enabled language must come first.");
    return languages;
} catch (const FormatException& error) {
    throw ContentException(std::string(LANGUAGES_FILE) + ": " + error.Message());
}

TermTable ReadTable() {
    TermTable table(ReadLanguages());
    for (const ContentFile& file : Content::Files(Content::TEXTS_FOLDER)) {
        table.AddFile(file.relativePath, File::ReadAllText(file.path));
    }
    return table;
}

/// "pt-BR" for the locale "pt_BR.UTF-8".
std::string SystemLanguageCode() {
    // The first variable that is not empty wins, in the order of precedence that POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = GetEnvironmentVariable(variable).value_or("");
        // The encoding or modifier is cut off first: "de_DE@euro" gives "de-DE".
        if (!locale.empty()) return Text::Replace(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    }
    return {};
}

// The result refers into `languages`, whose elements must outlive it.
const Language& StartingLanguage(std::span<const Language> languages) {
    const std::string system = SystemLanguageCode();
    // The stored choice goes first, then the system's code, then that code without its region:
    // "pt" for "pt-BR". A code that is unknown or disabled passes on to the next.
    for (const std::string& code :
         {Preferences::GetString(PREFERENCE_KEY), system, system.substr(0, system.find('-'))}) {
        const auto found = std::ranges::find(languages, code, &Language::code);
        if (found != languages.end() && found->enabled) return *found;
    }
    return languages.front();
}

// `table` must be declared before `current`, which is initialised from it and points into its
// list. The table is const, so that pointer stays good.
struct State {
    const TermTable table = ReadTable();
    const Language* current = &StartingLanguage(table.Languages());
};

}  // namespace

const TermTable& Table() {
    return Static<State>().table;
}

const Language& CurrentLanguage() {
    return *Static<State>().current;
}

const Language* FindLanguage(std::string_view name) {
    for (const Language& language : Table().Languages()) {
        if (Text::ToLower(language.name) == Text::ToLower(name)) return &language;
    }
    return nullptr;
}

const std::string* Find(std::string_view key) {
    return Table().Find(key, CurrentLanguage().code);
}

bool SetLanguage(std::string_view name, bool remember, bool force) {
    const Language* language = FindLanguage(name);
    if (!language || !language->enabled) return false;
    // Stored even when the language is already the current one.
    if (remember) Preferences::SetString(PREFERENCE_KEY, language->code);
    // `exchange` gives the language before the switch. Comparing addresses is enough, as both
    // pointers lead into the one table.
    if (std::exchange(Static<State>().current, language) != language || force) Relocalize();
    return true;
}

void Relocalize() {
    Localized().ForEach([](const auto& handler) { Log::Catching(handler); });
}

Event<>& Localized() {
    return Static<Event<>, State>();
}

}  // namespace Engine::Translations
