/*
 * Parses GUID texts and files each under its position, with an exception for a malformed or
 * repeated one.
 */
#include "infrastructure/values/ValueEntry.h"

namespace Infrastructure {

Guid ParseGuid(const std::string& text) {
    if (const auto guid = Guid::TryParse(text)) return *guid;
    throw FormatException("[ " + text + " ] is no GUID.");
}

Guid IValueEntry::AddIndex(GuidToIndex& guidToIndex, int index) const {
    const Guid parsed = ParseGuid(guid);
    // The throw comes before the caller's `push_back`, so a repeated GUID adds no value.
    if (!guidToIndex.try_emplace(parsed, index).second) throw DuplicateKeyException("[ " + guid + " ] is used twice.");
    return parsed;
}

}  // namespace Infrastructure
