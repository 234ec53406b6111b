/*
 * Does the untyped work under the header's templates: it maps the serialization type to settings,
 * writes and reads through type descriptions, and loads files in the background.
 */
#include "corvantis/json/JsonExt.h"

#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"

namespace Corvantis::JsonExt {

JsonSettings SettingsOf(SerializationType serializationType) {
    switch (serializationType) {
        case SerializationType::Auto: return JSON_SETTINGS_AUTO_TYPED;
        case SerializationType::AutoIndented: return JSON_SETTINGS_AUTO_TYPED_INDENTED;
        case SerializationType::Full: return JSON_SETTINGS_FULL_TYPED;
        case SerializationType::FullIndented: return JSON_SETTINGS_FULL_TYPED_INDENTED;
        default: return JSON_SETTINGS_NONE_TYPED;
    }
}

std::string WriteText(ObjectRef from, const TypeInfo& declared, SerializationType serializationType) {
    const JsonSettings settings = SettingsOf(serializationType);
    // The writer needs the layout too, because `DictionaryConverter` turns keys into text while
    // the tree is still being built.
    return JsonWriter(settings.typeNames, settings.layout).Write(from, declared).ToString(settings.layout);
}

void ReadText(ObjectRef target, std::string_view json) {
    // Blank text is no valid JSON, so it skips the parser and reads as null.
    JsonReader().Read(target, Text::IsWhiteSpace(json) ? Json() : Json::Parse(json));
}

Task<std::string> ReadFileAsync(Path filePath) {
    // The lambda owns the path, so the read does not depend on the caller's copy.
    return RunInBackground([filePath = std::move(filePath)] { return File::ReadAllText(filePath); });
}

}  // namespace Corvantis::JsonExt
