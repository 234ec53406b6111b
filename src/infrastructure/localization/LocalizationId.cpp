/*
 * Looks up the texts that belong to one id and reads and writes that id as a plain JSON string.
 */
#include "infrastructure/localization/LocalizationId.h"

#include "engine/localization/Translations.h"
#include "runtime/reflection/Json.h"

namespace Infrastructure {
namespace {

std::string TranslationOrKey(const std::string& key) {
    const std::string* translation = Engine::Translations::Find(key);
    return translation ? *translation : key;
}

}  // namespace

// Looks at the title alone; a description may still be missing when this is true.
bool LocalizationId::HasTranslation() const {
    return Engine::Translations::Find(id) != nullptr;
}

std::string LocalizationId::GetTranslation() const {
    return TranslationOrKey(id);
}

std::string LocalizationId::GetShortDescriptionTranslation() const {
    // For "spell_fireball" this looks up "spell_fireball_shortdesc". If that is missing, the
    // suffixed key is returned, not the title.
    return TranslationOrKey(id + "_shortdesc");
}

std::string LocalizationId::GetDescriptionTranslation() const {
    return TranslationOrKey(id + "_fulldesc");
}

}  // namespace Infrastructure

using Infrastructure::LocalizationId;

void Runtime::Serializer<LocalizationId>::Read(LocalizationId& value, const Json& json, JsonReader&) {
    value.id = json.AsString();
}

Json Runtime::Serializer<LocalizationId>::Write(const LocalizationId& value, JsonWriter&) {
    return value.id;
}
