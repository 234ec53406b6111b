#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "corvantis/io/StreamExt.h"
#include "corvantis/json/SerializationType.h"
#include "runtime/io/TextWriter.h"
#include "runtime/reflection/TypeOf.h"

/// Objects to JSON text and back, as single values, files and lists of one value per line.
///
/// `T` is the declared type: write `ToJson<IEvent>(event, Auto)` and read `FromJson<std::unique_ptr<IEvent>>(text)`.
/// A blank text or line reads as null, so a list of pointers may hold nulls. Slow to compile: for `.cpp` files.
namespace Corvantis::JsonExt {

struct JsonSettings {
    JsonTypeNames typeNames;
    JsonLayout layout;
};

inline constexpr JsonSettings JSON_SETTINGS_NONE_TYPED{JsonTypeNames::None, JsonLayout::Compact};
inline constexpr JsonSettings JSON_SETTINGS_AUTO_TYPED{JsonTypeNames::Auto, JsonLayout::Compact};
inline constexpr JsonSettings JSON_SETTINGS_AUTO_TYPED_INDENTED{JsonTypeNames::Auto, JsonLayout::Indented};
inline constexpr JsonSettings JSON_SETTINGS_FULL_TYPED{JsonTypeNames::All, JsonLayout::Compact};
inline constexpr JsonSettings JSON_SETTINGS_FULL_TYPED_INDENTED{JsonTypeNames::All, JsonLayout::Indented};

template <class T>
using List = std::shared_ptr<SimpleList<T>>;

/// An unknown value counts as `Cut`.
[[nodiscard]] JsonSettings SettingsOf(SerializationType serializationType);

// The untyped forms, on which the others stand.
[[nodiscard]] std::string WriteText(ObjectRef from, const TypeInfo& declared, SerializationType serializationType);
void ReadText(ObjectRef target, std::string_view json);
Task<std::string> ReadFileAsync(Path filePath);

template <class T>
[[nodiscard]] std::string ToJson(const T& from, SerializationType serializationType = SerializationType::Cut) {
    return WriteText(RefOf(&from), TypeOf<T>(), serializationType);
}

/// A failure or a crash leaves the old content.
template <class T>
void WriteToJsonFile(const T& from, const Path& filePath,
                     SerializationType serializationType = SerializationType::Cut) {
    File::ReplaceAtomically(filePath, ToJson(from, serializationType));
}

template <class T>
void AppendToJsonFile(const T& from, const Path& filePath,
                      SerializationType serializationType = SerializationType::Cut) {
    File::AppendAllText(filePath, ToJson(from, serializationType) + '\n');
}

template <class T>
void AppendToJsonFile(const T& from, TextWriter& streamWriter,
                      SerializationType serializationType = SerializationType::Cut) {
    streamWriter.WriteLine(ToJson(from, serializationType));
}

/// Neither argument is needed after the call has returned: the task runs eagerly up to the write.
template <class T>
Task<> AppendToJsonFileAsync(const T& from, TextWriter& streamWriter,
                             SerializationType serializationType = SerializationType::Cut) {
    co_await streamWriter.WriteLineAsync(ToJson(from, serializationType));
}

template <class T>
[[nodiscard]] T FromJson(std::string_view json) {
    T value{};
    ReadText({&value, &TypeOf<T>()}, json);
    return value;
}

/// On any failure, false and the default value.
template <class T>
bool TryFromJson(std::string_view json, T& value) {
    try {
        value = FromJson<T>(json);
        return true;
    } catch (const std::exception&) {
        value = T{};
        return false;
    }
}

template <class T>
[[nodiscard]] T FromJsonOrDefault(std::string_view json) {
    T value{};
    TryFromJson(json, value);
    return value;
}

template <class T>
[[nodiscard]] T FromJsonFile(const Path& path) {
    return FromJson<T>(File::ReadAllText(path));
}

template <class T>
Task<T> FromJsonFileAsync(Path filePath) {
    co_return FromJson<T>(co_await ReadFileAsync(std::move(filePath)));
}

/// False only for an absent file; a malformed one throws.
template <class T>
bool TryFromJsonFile(const Path& path, T& value) {
    const bool exists = File::Exists(path);
    value = exists ? FromJsonFile<T>(path) : T{};
    return exists;
}

/// Null when there is no line. A line that does not read throws.
template <class T>
[[nodiscard]] List<T> ListFromJson(TextReader& textReader) {
    if (!StreamExt::HasLine(textReader)) return nullptr;
    auto list = std::make_shared<SimpleList<T>>(true);
    while (StreamExt::HasLine(textReader)) list->Add(FromJson<T>(*textReader.ReadLine()));
    return list;
}

template <class T>
[[nodiscard]] List<T> ListFromJson(std::string fileString) {
    TextReader reader(std::move(fileString));
    return ListFromJson<T>(reader);
}

/// Null when `lines` is, or when any of them does not read.
template <class T>
[[nodiscard]] List<T> ListFromJsonLines(const SimpleList<std::string>* lines) {
    if (!lines) return nullptr;
    auto list = std::make_shared<SimpleList<T>>(true);
    for (const std::string& line : *lines) {
        T value{};
        if (!TryFromJson(line, value)) return nullptr;
        list->Add(std::move(value));
    }
    return list;
}

/// Null when there is no line, or when any does not read. The reader must outlive the task.
template <class T>
Task<List<T>> ListFromJsonAsync(TextReader& textReader) {
    co_return ListFromJsonLines<T>((co_await StreamExt::ReadLinesAsync(textReader)).get());
}

/// Closes the stream.
template <class T>
Task<List<T>> ListFromJsonAsync(std::shared_ptr<Stream> stream) {
    co_return ListFromJsonLines<T>((co_await StreamExt::ReadLinesAsync(std::move(stream))).get());
}

template <class T>
Task<List<T>> ListFromJsonAsync(std::string fileString) {
    TextReader reader(std::move(fileString));
    co_return co_await ListFromJsonAsync<T>(reader);
}

}  // namespace Corvantis::JsonExt
