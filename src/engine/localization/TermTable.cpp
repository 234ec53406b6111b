/*
 * Collects texts from JSON files into one map, sorted by key, that also remembers which file each
 * key came from. `AddFile` parses a file and passes its keys to `AddTerm`, which checks them
 * against the languages given at construction and the keys already there. `Find` decides what
 * counts as a text, and `FindGaps` builds on it.
 */
#include "engine/localization/TermTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Content.h"

namespace Engine {

void TermTable::AddFile(const std::string& fileName, std::string_view json) {
    // Tells how far the reading got: the file alone while it is parsed, then the file and the key
    // at work.
    std::string place = fileName;
    try {
        const Json terms = Json::Parse(json, JsonComments::Allow);
        for (const auto& [key, texts] : terms.AsObject()) {
            place = fileName + ": " + key;
            AddTerm(fileName, key, texts);
        }
    } catch (const FormatException& error) {
        throw ContentException(place + ": " + error.Message());
    }
}

void TermTable::AddTerm(const std::string& fileName, const std::string& key, const Json& texts) {
    const auto [entry, isNew] = _terms.try_emplace(key, Term{.fileName = fileName});
    Term& term = entry->second;
    // `try_emplace` leaves an existing entry as it was, so this names the file that defined the
    // key first.
    if (!isNew) throw FormatException(fmt::format("The key is already defined in {}.", term.fileName));

    for (const auto& [code, text] : texts.AsObject()) {
        if (std::ranges::find(_languages, code, &Language::code) == _languages.end()) {
            throw FormatException(fmt::format("Unknown language [ {} ].", code));
        }
        if (!term.textByCode.emplace(code, text.AsString()).second) {
            throw FormatException(fmt::format("Language [ {} ] is given twice.", code));
        }
    }
}

const std::string* TermTable::Find(std::string_view key, std::string_view languageCode) const {
    const auto term = _terms.find(key);
    if (term == _terms.end()) return nullptr;
    const auto text = term->second.textByCode.find(languageCode);
    // The pointer leads into a map node, so adding more files does not invalidate it.
    return text == term->second.textByCode.end() || text->second.empty() ? nullptr : &text->second;
}

std::vector<std::string> TermTable::FindGaps() const {
    std::vector<std::string> gaps;
    for (const auto& [key, term] : _terms) {
        for (const Language& language : _languages) {
            // Going through `Find` makes an empty text a gap as well.
            if (!language.enabled || Find(key, language.code)) continue;
            gaps.push_back(fmt::format("{}: {}: No text in {}.", term.fileName, key, language.name));
        }
    }
    return gaps;
}

}  // namespace Engine
