/*
 * Looks the key up in the translations and hands the result to the label as its text, on waking,
 * on a new key and at each language event.
 */
#include "engine/ui/graphics/LocalizedLabel.h"

#include "engine/localization/Translations.h"

namespace Engine {

void LocalizedLabel::SetKey(std::string key) {
    _key = std::move(key);
    Translate();
}

void LocalizedLabel::Awake() {
    Label::Awake();
    _languageChanges = Translations::Localized().Subscribe(this, &LocalizedLabel::Translate);
    Translate();
}

void LocalizedLabel::Translate() {
    if (_key.empty()) return;
    const std::string* translation = Translations::Find(_key);
    SetText(translation ? *translation : _key);
}

}  // namespace Engine
