#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflection/Json.h"

namespace Engine {

struct Language {
    /// In English: "Russian".
    std::string name;
    /// "ru", or with a region "pt-BR".
    std::string code;
    bool enabled = true;
};

/// Texts by key and language, gathered from any number of files of the form
///
///     {"button_buy": {"en": "Buy", "ru": "Купить"}}
class TermTable {
public:
    explicit TermTable(std::vector<Language> languages) : _languages(std::move(languages)) {}

    /// Throws a `ContentException`, naming the file, for bad syntax, an unknown language or a key that is already
    /// there.
    void AddFile(const std::string& fileName, std::string_view json);

    [[nodiscard]] std::span<const Language> Languages() const { return _languages; }
    [[nodiscard]] bool Contains(std::string_view key) const { return _terms.contains(key); }
    /// Null when the key is unknown, or its text in that language is left out or empty.
    [[nodiscard]] const std::string* Find(std::string_view key, std::string_view languageCode) const;

    /// One message for each text that an enabled language lacks.
    [[nodiscard]] std::vector<std::string> FindGaps() const;

private:
    struct Term {
        std::string fileName;
        std::map<std::string, std::string, std::less<>> textByCode;
    };

    void AddTerm(const std::string& fileName, const std::string& key, const Json& texts);

    std::vector<Language> _languages;
    std::map<std::string, Term, std::less<>> _terms;
};

}  // namespace Engine
