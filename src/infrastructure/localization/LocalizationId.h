#pragma once

#include <string>

#include "runtime/reflection/Serializer.h"

namespace Infrastructure {

/// Names a title and, through the keys `id` + "_shortdesc" and `id` + "_fulldesc", its descriptions. A missing text
/// reads as its key. In content it is the key itself: `"title": "spell_fireball"`.
struct LocalizationId {
    std::string id;

    [[nodiscard]] static LocalizationId Create(std::string id) { return {std::move(id)}; }

    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] bool HasTranslation() const;
    [[nodiscard]] std::string GetTranslation() const;
    [[nodiscard]] std::string GetShortDescriptionTranslation() const;
    [[nodiscard]] std::string GetDescriptionTranslation() const;

    bool operator==(const LocalizationId&) const = default;
};

}  // namespace Infrastructure

template <>
struct Runtime::Serializer<Infrastructure::LocalizationId> {
    static void Read(Infrastructure::LocalizationId& value, const Json& json, JsonReader& reader);
    static Json Write(const Infrastructure::LocalizationId& value, JsonWriter& writer);
};
