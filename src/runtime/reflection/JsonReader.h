#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflection/TypeInfo.h"

inline namespace Runtime {

enum class JsonDialect {
    /// Saves and messages: an unknown member is skipped, and "$type" is the exact stored name.
    Exchange,
    /// Content: an unknown or repeated member is an error, and "$type" may be the plain name.
    Authored,
};

/// Fills objects from JSON values. A member that is left out keeps its default.
/// Any failure leaves the outermost `Read` as a `JsonException` that starts with the source and the path to the value.
/// A loader that knows references derives from it; a `Serializer` can reach that loader with `dynamic_cast`.
class JsonReader {
public:
    explicit JsonReader(JsonDialect dialect = JsonDialect::Exchange, std::string source = {})
        : _dialect(dialect), _source(std::move(source)) {}
    virtual ~JsonReader() = default;

    /// Names one step of the path for as long as it lives.
    class [[nodiscard]] Step {
    public:
        Step(JsonReader& reader, std::string_view member);
        Step(JsonReader& reader, size_t index);
        Step(const Step&) = delete;
        ~Step() { _reader._path.resize(_previousLength); }

    private:
        JsonReader& _reader;
        size_t _previousLength;
    };

    /// An object that is referred to by key, and what keeps it alive.
    struct Reference {
        ObjectRef object;
        std::shared_ptr<void> owner;
    };

    [[nodiscard]] JsonDialect Dialect() const { return _dialect; }

    void Read(ObjectRef target, const Json& json);
    /// Reads the members of a record, then runs its `OnAfterDeserialize`. Members that start with "$" are not its own.
    void ReadRecord(ObjectRef target, const Json& json);

    /// The type that the "$type" of `json` names, or `declared` where there is none.
    [[nodiscard]] const TypeInfo& ResolveType(const Json& json, const TypeInfo& declared) const;
    /// The elements of an array, or of the "$values" of an object.
    [[nodiscard]] static const Json::Array& ElementsOf(const Json& json);

    /// The `type` part of the object that `key` names; the pointer shares that object's ownership.
    [[nodiscard]] std::shared_ptr<void> ReadReference(const std::string& key, const TypeInfo& type);

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails at a value below the present one, `below` being a path such as ".costs[2]".
    [[noreturn]] void Fail(std::string_view below, std::string_view message) const;

protected:
    /// Finds what a `const T*` or `shared_ptr<T>` field names with a text. Plain JSON has no references.
    [[nodiscard]] virtual Reference Resolve(const std::string& key, const TypeInfo& type);

private:
    void ReadField(const TypeInfo::BoundField& field, const Json& json);

    JsonDialect _dialect;
    std::string _source;
    std::string _path;
};

}  // namespace Runtime
