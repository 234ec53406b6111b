#pragma once

#include <functional>
#include <string>
#include <utility>

#include "infrastructure/content/ContentManager.h"
#include "runtime/reflection/Serializer.h"

namespace Infrastructure {

/// Points at a content entry by its id, which is also its form in content. It looks the entry up at every use.
template <class T>
struct ContentReference {
    std::string id;

    ContentReference() = default;
    ContentReference(std::string id) : id(std::move(id)) {}
    ContentReference(const char* id) : id(id) {}

    [[nodiscard]] bool IsEmpty() const { return id.empty(); }
    explicit operator bool() const { return !IsEmpty(); }

    /// Throws when no entry has the id, so also when it is empty.
    [[nodiscard]] const T& Get() const { return ContentManager::Get<T>(id); }

    bool operator==(const ContentReference&) const = default;
};

// Marks for content tools, which the game never reads.

struct ContentAttribute {};
struct DropdownAttribute {};

/// A text field that holds the id of an entry of `type`.
struct ContentReferenceAttribute {
    const TypeInfo* type = nullptr;
    bool dropdown = false;
    bool foldout = false;
};

}  // namespace Infrastructure

template <class T>
struct Runtime::Serializer<Infrastructure::ContentReference<T>> {
    static void Read(Infrastructure::ContentReference<T>& reference, const Json& json, JsonReader&) {
        reference.id = json.IsNull() ? "" : json.AsString();
    }
    static Json Write(const Infrastructure::ContentReference<T>& reference, JsonWriter&) { return reference.id; }
};

template <class T>
struct std::hash<Infrastructure::ContentReference<T>> {
    size_t operator()(const Infrastructure::ContentReference<T>& reference) const {
        return std::hash<std::string>()(reference.id);
    }
};
