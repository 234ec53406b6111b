/*
 * Keeps one recipe for each bound label and writes its text at once, then again on every language
 * change. The many setters only build a TextLocalizationArgs and end in the first SetText, which
 * replaces or adds the binding and renders it. ForceUpdate and UpdateTag work on a binding that
 * exists already. Labels are held by handles, so destroyed ones can be recognised and dropped.
 */
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"

#include <algorithm>

#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/logging/GUIDebug.h"

namespace Infrastructure {

using Engine::Label;

void UITextLocalizationAssigner::SetText(Label* placeholder, TextLocalizationArgs args) {
    if (!placeholder || !placeholder->Exists())
        return GUIDebug::LogError("Placeholder is null!", nullptr, DEBUG_PREFIX);

    // The first text subscribes, so an assigner without texts listens to nothing. After Dispose
    // the next text subscribes again.
    if (!_languageChanges) {
        _languageChanges = Localization::CurrentLanguageUpdated().Subscribe(
            this, &UITextLocalizationAssigner::OnCurrentLanguageUpdated);
    }
    // Pruning here keeps the list from growing when labels come and go without a language change.
    DropDestroyed();

    Binding* binding = Find(placeholder);
    if (!binding) binding = &_bindings.emplace_back(Binding{.placeholder = placeholder});
    // A new recipe is made instead of overwriting the old one, which a Render further up the stack
    // may still be using.
    binding->args = std::make_shared<TextLocalizationArgs>(std::move(args));
    Render(*binding);
}

void UITextLocalizationAssigner::SetText(Label* placeholder, const TextLocalizationArgs* args) {
    // Only a missing recipe is reported here. A null label goes on to the other overload, which
    // logs it, so there is one error even if both are null.
    if (placeholder && !args) return GUIDebug::LogError("LocalizationArgs is null!", nullptr, DEBUG_PREFIX);
    SetText(placeholder, args ? *args : TextLocalizationArgs());
}

void UITextLocalizationAssigner::SetText(Label* placeholder, std::string key, std::string tag, Text::Argument value) {
    SetTextWithTags(placeholder, std::move(key), {{std::move(tag), std::move(value)}});
}

void UITextLocalizationAssigner::SetFormatText(Label* placeholder, std::string key, std::vector<Text::Argument> args) {
    SetText(placeholder, TextLocalizationArgs(std::move(key), std::move(args)));
}

void UITextLocalizationAssigner::SetTextWithTags(Label* placeholder, std::string key,
                                                 const std::vector<TagValue>& tags) {
    TextLocalizationArgs args(std::move(key));
    for (const auto& [tag, value] : tags) args.tags.Set(tag, value);
    SetText(placeholder, std::move(args));
}

void UITextLocalizationAssigner::SetTextWithFuncs(Label* placeholder, std::string key,
                                                  const std::vector<TagFunc>& tags) {
    TextLocalizationArgs args(std::move(key));
    // The function is stored, not its result, so the value is as fresh as the latest writing of
    // the text.
    for (const auto& [tag, function] : tags) args.tagsWithFunc.Set(tag, function);
    SetText(placeholder, std::move(args));
}

void UITextLocalizationAssigner::SetText(const LocalizeText& text) {
    // The key converts to a recipe without tags or arguments.
    SetText(text.placeholder, text.locKey);
}

void UITextLocalizationAssigner::SetText(const LocalizeText& text, std::string tag, Text::Argument value) {
    SetText(text.placeholder, text.locKey, std::move(tag), std::move(value));
}

void UITextLocalizationAssigner::SetFormatText(const LocalizeText& text, std::vector<Text::Argument> args) {
    SetFormatText(text.placeholder, text.locKey, std::move(args));
}

void UITextLocalizationAssigner::SetTextWithTags(const LocalizeText& text, const std::vector<TagValue>& tags) {
    SetTextWithTags(text.placeholder, text.locKey, tags);
}

void UITextLocalizationAssigner::SetTextWithFuncs(const LocalizeText& text, const std::vector<TagFunc>& tags) {
    SetTextWithFuncs(text.placeholder, text.locKey, tags);
}

void UITextLocalizationAssigner::ForceUpdate(Label* placeholder) {
    if (const Binding* binding = FindOrWarn(placeholder)) Render(*binding);
}

void UITextLocalizationAssigner::UpdateTag(Label* placeholder, std::string tag, Text::Argument value) {
    const Binding* binding = FindOrWarn(placeholder);
    if (!binding) return;
    // Changes the stored recipe itself, so the new value also holds for later language changes.
    // The other tags stay as they were.
    binding->args->tags.Set(std::move(tag), std::move(value));
    Render(*binding);
}

void UITextLocalizationAssigner::TryCancelOrClear(Label* placeholder) {
    // A null argument matches the bindings whose labels are destroyed.
    std::erase_if(_bindings,
                  [placeholder](const Binding& binding) { return binding.placeholder.Get() == placeholder; });
}

void UITextLocalizationAssigner::Dispose() {
    // Ending the subscription first means that no language change can reach the emptied list.
    _languageChanges.Dispose();
    _bindings.clear();
}

void UITextLocalizationAssigner::Render(Binding binding) {
    // The recipe is turned into text in the current language here, and a label destroyed in the
    // meantime is passed over.
    if (binding.placeholder) binding.placeholder->SetText(binding.args->ToString());
}

UITextLocalizationAssigner::Binding* UITextLocalizationAssigner::Find(const Label* placeholder) {
    const auto found = std::ranges::find(_bindings, placeholder, [](const Binding& b) { return b.placeholder.Get(); });
    // Points into the vector, so it must not be used after bindings are added or erased.
    return found == _bindings.end() ? nullptr : &*found;
}

UITextLocalizationAssigner::Binding* UITextLocalizationAssigner::FindOrWarn(const Label* placeholder) {
    Binding* binding = Find(placeholder);
    // A widget with one text may refresh it before it has set it.
    if (!binding && _bindings.size() > 1) {
        GUIDebug::LogWarning("Not found arguments for placeholder!", placeholder, DEBUG_PREFIX);
    }
    // Null when nothing is bound, with or without a warning, so callers must check.
    return binding;
}

void UITextLocalizationAssigner::DropDestroyed() {
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.placeholder; });
}

void UITextLocalizationAssigner::OnCurrentLanguageUpdated(const std::string&) {
    DropDestroyed();
    // Walks a copy, since a tag's function may add or erase bindings and would invalidate the
    // loop's iterators. The copies share their recipes with the originals, so a tag updated during
    // the round shows in the labels still to come.
    for (const Binding& binding : std::vector(_bindings)) Render(binding);
}

}  // namespace Infrastructure
