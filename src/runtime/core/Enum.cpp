#include "runtime/core/Enum.h"

#include "runtime/core/Text.h"

inline namespace Runtime {

std::string Detail::EnumName(std::span<const EnumEntry> entries, int64_t value) {
    const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
    return entry != entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int64_t> Detail::ParseEnum(std::span<const EnumEntry> entries, std::string_view text) {
    int64_t flags = 0;
    for (const std::string& piece : Text::Split(text, ',')) {
        const std::string_view name = Text::Trim(piece);
        const auto entry = std::ranges::find(entries, name, &EnumEntry::name);
        const std::optional<int64_t> value = entry != entries.end() ? entry->value : Text::TryParse<int64_t>(name);
        if (!value) return std::nullopt;
        flags |= *value;
    }
    return flags;
}

}  // namespace Runtime
