#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Disposable.h"
#include "runtime/core/Event.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// The game's way to its texts and languages. Reach it through `Localization`.
class LocalizationManagement final : public IDisposable {
public:
    /// Raised with the language's code after a switch, but only once its texts are really there.
    Event<const std::string&> CurrentLanguageUpdated;

    LocalizationManagement();

    void Dispose() override;

    [[nodiscard]] std::string CurrentLanguageCode() const;
    [[nodiscard]] std::string CurrentLanguage() const;

    /// Without a translation: the default value if there is one, even an empty one, or else the key.
    [[nodiscard]] std::string Get(std::string_view key, std::optional<std::string_view> defaultValue = {}) const;

    /// By name. An unknown or disabled language changes nothing.
    void SetLanguage(std::string_view language, bool rememberLanguage, bool force);
    /// Empty for an unknown name.
    [[nodiscard]] std::string GetLanguageCode(std::string_view language) const;
    /// Without `allowRegions`, "pt-BR" and "pt-PT" are one "pt".
    [[nodiscard]] std::vector<std::string> GetAllLanguagesCode(bool allowRegions = false,
                                                               bool skipDisabled = true) const;
    [[nodiscard]] std::vector<std::string> GetAllLanguages(bool skipDisabled = true) const;

private:
    void OnLocalized();
    void AnnounceWhenLoaded();
    [[nodiscard]] bool AreTranslationsLoaded() const;
    Task<> CheckAgainNextFrame();

    std::string _languageCode;
    bool _isWaiting = false;
    Subscription _localized;
    TaskScope _tasks;
};

}  // namespace Infrastructure
