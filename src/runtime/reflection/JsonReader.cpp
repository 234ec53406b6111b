#include "runtime/reflection/JsonReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/core/Text.h"
#include "runtime/reflection/TypeRegistry.h"

inline namespace Runtime {
namespace {

/// A failure that already says where it happened.
class LocatedException : public JsonException {
public:
    using JsonException::JsonException;
};

/// Runs a step of the reading while the path still points at its value.
void Locating(const JsonReader& reader, const auto& step) {
    try {
        step();
    } catch (const LocatedException&) {
        throw;
    } catch (const InvalidValueException& error) {
        reader.Fail(error.Path(), error.Reason());
    } catch (const std::exception& error) {
        reader.Fail(error.what());
    }
}

/// A name from the text, which may be of any length.
std::string Quoted(std::string_view name) {
    constexpr size_t MAX_QUOTED_BYTES = 200;
    return Text::Clip(name, MAX_QUOTED_BYTES);
}

}  // namespace

JsonReader::Step::Step(JsonReader& reader, std::string_view member)
    : _reader(reader), _previousLength(reader._path.size()) {
    reader._path.append(".").append(member);
}

JsonReader::Step::Step(JsonReader& reader, size_t index) : _reader(reader), _previousLength(reader._path.size()) {
    reader._path += fmt::format("[{}]", index);
}

void JsonReader::Read(ObjectRef target, const Json& json) {
    if (!target.type->read) Fail(fmt::format("Type [ {} ] cannot be read from JSON.", target.type->name));
    Locating(*this, [&] { target.type->read(target.address, json, *this); });
}

void JsonReader::ReadRecord(ObjectRef target, const Json& json) {
    if (!json.IsObject()) Fail(fmt::format("Expected an object of type [ {} ].", target.type->name));
    const bool isAuthored = _dialect == JsonDialect::Authored;
    const auto fields = target.type->FieldsOf(target.address);

    for (const auto& [name, value] : json.AsObject()) {
        if (name.starts_with('$')) continue;
        const Step step(*this, name);
        if (isAuthored && json.Find(name) != &value) Fail("The field is given twice.");

        auto field = std::ranges::find_if(fields, [&](const auto& f) { return f.info->key == name; });
        if (field == fields.end() && !isAuthored) {
            const std::string lower = Text::ToLower(name);
            field = std::ranges::find_if(fields, [&](const auto& f) { return Text::ToLower(f.info->key) == lower; });
        }
        if (field != fields.end()) {
            ReadField(*field, value);
        } else if (isAuthored) {
            Fail(fmt::format("Type [ {} ] has no such field.", target.type->name));
        }
    }
    if (target.type->afterDeserialize) Locating(*this, [&] { target.type->afterDeserialize(target.address); });
}

const TypeInfo& JsonReader::ResolveType(const Json& json, const TypeInfo& declared) const {
    const Json* tag = json.Find("$type");
    if (!tag) return declared;
    if (!tag->IsString()) Fail("\"$type\" must be a text.");
    const std::string& name = tag->AsString();
    if (name == declared.StoredName()) return declared;

    auto matches = TypeRegistry::FindByName(name, *declared.id);
    if (_dialect == JsonDialect::Exchange) {
        std::erase_if(matches, [&name](const TypeInfo* type) { return type->StoredName() != name; });
    }
    if (matches.empty()) {
        Fail(fmt::format("No registered kind of [ {} ] is named [ {} ].", declared.name, Quoted(name)));
    }
    if (matches.size() > 1) Fail(fmt::format("Several types are named [ {} ]: give the full name.", Quoted(name)));
    return *matches.front();
}

const Json::Array& JsonReader::ElementsOf(const Json& json) {
    const Json* values = json.Find("$values");
    return (values ? *values : json).AsArray();
}

std::shared_ptr<void> JsonReader::ReadReference(const std::string& key, const TypeInfo& type) {
    const Reference reference = Resolve(key, type);
    void* part = reference.object.As(*type.id);
    if (!part) Fail(fmt::format("[ {} ] is not of type [ {} ].", Quoted(key), type.name));
    return {reference.owner, part};
}

void JsonReader::Fail(std::string_view message) const {
    Fail({}, message);
}

void JsonReader::Fail(std::string_view below, std::string_view message) const {
    throw LocatedException(fmt::format("{}{}${}{}: {}", _source, _source.empty() ? "" : ": ", _path, below, message));
}

JsonReader::Reference JsonReader::Resolve(const std::string&, const TypeInfo& type) {
    Fail(fmt::format("Expected an object of type [ {} ], found a text.", type.name));
}

void JsonReader::ReadField(const TypeInfo::BoundField& field, const Json& json) {
    if (field.info->read) {
        Locating(*this, [&] { field.info->read(field.owner, json, *this); });
    } else if (field.info->address) {
        Read(field.Value(), json);
    }
}

}  // namespace Runtime
