#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "infrastructure/localization/LocalizationExt.h"
#include "runtime/core/Event.h"

namespace Engine {
class Label;
}

namespace Infrastructure {

class LocalizeText;

/// Writes localized texts into labels, and again whenever the language changes. Keep one as a plain member: it costs
/// nothing until it is used, and forgets the labels that are destroyed.
class UITextLocalizationAssigner {
public:
    using TagValue = LocalizationExt::TagValue;
    /// Asked each time that the text is written.
    using TagFunc = std::pair<std::string, Delegate<Text::Argument()>>;

    static constexpr std::string_view DEBUG_PREFIX = "[UITextLocalizationAssigner]";

    UITextLocalizationAssigner() = default;
    UITextLocalizationAssigner(const UITextLocalizationAssigner&) = delete;
    UITextLocalizationAssigner& operator=(const UITextLocalizationAssigner&) = delete;

    /// Binds a recipe, or just a key, in place of what the label had. A null label or recipe is logged.
    void SetText(Engine::Label* placeholder, TextLocalizationArgs args);
    void SetText(Engine::Label* placeholder, const TextLocalizationArgs* args);
    void SetText(Engine::Label* placeholder, std::string key, std::string tag, Text::Argument value);
    /// For "{0}", "{1}"…
    void SetFormatText(Engine::Label* placeholder, std::string key, std::vector<Text::Argument> args);
    // Of two entries for one tag the later counts.
    void SetTextWithTags(Engine::Label* placeholder, std::string key, const std::vector<TagValue>& tags);
    void SetTextWithFuncs(Engine::Label* placeholder, std::string key, const std::vector<TagFunc>& tags);

    // The same with the label and the key that content chose.
    void SetText(const LocalizeText& text);
    void SetText(const LocalizeText& text, std::string tag, Text::Argument value);
    void SetFormatText(const LocalizeText& text, std::vector<Text::Argument> args);
    void SetTextWithTags(const LocalizeText& text, const std::vector<TagValue>& tags);
    void SetTextWithFuncs(const LocalizeText& text, const std::vector<TagFunc>& tags);

    /// Writes a bound label's text again.
    void ForceUpdate(Engine::Label* placeholder);
    void UpdateTag(Engine::Label* placeholder, std::string tag, Text::Argument value);

    /// The label keeps the text that it shows.
    void TryCancelOrClear(Engine::Label* placeholder);
    /// Forgets every label. It can be used again.
    void Dispose();

private:
    struct Binding {
        Engine::Handle<Engine::Label> placeholder;
        std::shared_ptr<TextLocalizationArgs> args;
    };

    /// By value: a tag's function may change the bindings.
    static void Render(Binding binding);

    [[nodiscard]] Binding* Find(const Engine::Label* placeholder);
    [[nodiscard]] Binding* FindOrWarn(const Engine::Label* placeholder);
    void DropDestroyed();
    void OnCurrentLanguageUpdated(const std::string& languageCode);

    std::vector<Binding> _bindings;
    Subscription _languageChanges;
};

}  // namespace Infrastructure
