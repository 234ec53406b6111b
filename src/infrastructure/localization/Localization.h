/*
 * Gives static access to the texts and languages, so callers need not hold the
 * `LocalizationManagement` object. It keeps no state of its own: each call looks up the installed
 * instance and passes its arguments on unchanged.
 */
#pragma once

#include "corvantis/services/StaticWrapper.h"
#include "infrastructure/localization/LocalizationManagement.h"

namespace Infrastructure {

/// Forwards to the one `LocalizationManagement`, and throws until start-up has installed it.
class Localization : public Corvantis::StaticWrapper<LocalizationManagement> {
public:
    // The instance's own event by reference, so a subscription belongs to that instance.
    [[nodiscard]] static Event<const std::string&>& CurrentLanguageUpdated() {
        return Instance().CurrentLanguageUpdated;
    }
    [[nodiscard]] static std::string CurrentLanguageCode() { return Instance().CurrentLanguageCode(); }
    [[nodiscard]] static std::string CurrentLanguage() { return Instance().CurrentLanguage(); }

    [[nodiscard]] static std::string Get(std::string_view key, std::optional<std::string_view> defaultValue = {}) {
        return Instance().Get(key, defaultValue);
    }

    static void SetLanguage(std::string_view language, bool rememberLanguage, bool force) {
        SharedInstance()->SetLanguage(language, rememberLanguage, force);
    }

    [[nodiscard]] static std::string GetLanguageCode(std::string_view language) {
        return Instance().GetLanguageCode(language);
    }

    // Both values are passed on explicitly, so the defaults written here are the ones that apply
    // to callers of this class. Keep them equal to those of `LocalizationManagement`.
    [[nodiscard]] static std::vector<std::string> GetAllLanguagesCode(bool allowRegions = false,
                                                                      bool skipDisabled = true) {
        return Instance().GetAllLanguagesCode(allowRegions, skipDisabled);
    }

    [[nodiscard]] static std::vector<std::string> GetAllLanguages(bool skipDisabled = true) {
        return Instance().GetAllLanguages(skipDisabled);
    }
};

}  // namespace Infrastructure
