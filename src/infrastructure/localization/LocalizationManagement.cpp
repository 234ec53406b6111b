/*
 * Answers questions about texts and languages from the engine's `Translations`, and announces a
 * language switch once its texts can be read. Each `Localized` event leads through `OnLocalized`
 * to `AnnounceWhenLoaded`, which either raises `CurrentLanguageUpdated` or starts a check that
 * localizes again and looks once more in the next frame. `_isWaiting` keeps those checks to one at
 * a time.
 */
#include "infrastructure/localization/LocalizationManagement.h"

#include <algorithm>

#include "engine/localization/Translations.h"
#include "infrastructure/localization/LocKeys.h"
#include "runtime/core/Log.h"
#include "runtime/tasks/Scheduler.h"

using namespace Engine;

namespace Infrastructure {

LocalizationManagement::LocalizationManagement()
    : _localized(Translations::Localized().Subscribe(this, &LocalizationManagement::OnLocalized)) {}

void LocalizationManagement::Dispose() {
    // Ended before the tasks are cleared, so that no later event can start a new one.
    _localized.Dispose();
    _tasks.Clear();
}

std::string LocalizationManagement::CurrentLanguageCode() const {
    return Translations::CurrentLanguage().code;
}

std::string LocalizationManagement::CurrentLanguage() const {
    return Translations::CurrentLanguage().name;
}

std::string LocalizationManagement::Get(std::string_view key, std::optional<std::string_view> defaultValue) const {
    const std::string* translation = Translations::Find(key);
    return translation ? *translation : std::string(defaultValue.value_or(key));
}

void LocalizationManagement::SetLanguage(std::string_view language, bool rememberLanguage, bool force) {
    Translations::SetLanguage(language, rememberLanguage, force);
}

std::string LocalizationManagement::GetLanguageCode(std::string_view language) const {
    const Language* found = Translations::FindLanguage(language);
    return found ? found->code : "";
}

std::vector<std::string> LocalizationManagement::GetAllLanguagesCode(bool allowRegions, bool skipDisabled) const {
    std::vector<std::string> codes;
    for (const std::string& name : GetAllLanguages(skipDisabled)) {
        std::string code = GetLanguageCode(name);
        // "pt-BR" is cut at index 2 to "pt". In a code without a dash, `find` gives `npos` and the
        // whole code stays.
        if (!allowRegions) code = code.substr(0, code.find('-'));
        if (std::ranges::find(codes, code) == codes.end()) codes.push_back(std::move(code));
    }
    return codes;
}

std::vector<std::string> LocalizationManagement::GetAllLanguages(bool skipDisabled) const {
    std::vector<std::string> names;
    for (const Language& language : Translations::Table().Languages()) {
        if (language.enabled || !skipDisabled) names.push_back(language.name);
    }
    return names;
}

void LocalizationManagement::OnLocalized() {
    _languageCode = CurrentLanguageCode();
    AnnounceWhenLoaded();
}

void LocalizationManagement::AnnounceWhenLoaded() {
    if (AreTranslationsLoaded()) {
        _isWaiting = false;
        _tasks.Clear();
        // A copy: a handler may switch the language again.
        CurrentLanguageUpdated.Invoke(std::string(_languageCode));
    } else if (!std::exchange(_isWaiting, true)) {
        // The flag is already set when the task starts, so the event raised by `Relocalize` does
        // not start a second one.
        _tasks.Run(CheckAgainNextFrame());
    }
}

bool LocalizationManagement::AreTranslationsLoaded() const {
    // `Get` returns the key itself when there is no translation, so a result equal to the key
    // means the texts are not there yet. If the table lacks the key, nothing can be tested, and
    // counting as loaded avoids an endless wait.
    if (Translations::Table().Contains(LocKeys::VERSION)) return Get(LocKeys::VERSION) != LocKeys::VERSION;
    Log::Error("Error found term for validate...");
    return true;
}

Task<> LocalizationManagement::CheckAgainNextFrame() {
    // This comes straight back to `OnLocalized`, which may already end the wait.
    Translations::Relocalize();
    co_await NextFrame();
    // A cleared flag means the announcement was already made. Otherwise it is cleared first, so
    // that `AnnounceWhenLoaded` can start another check if the texts are still missing.
    if (std::exchange(_isWaiting, false)) AnnounceWhenLoaded();
}

}  // namespace Infrastructure
