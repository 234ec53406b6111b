#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/OrderedMap.h"
#include "runtime/core/SharedArray.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/reflection/ValueSerializers.h"

/// Serializers of the types that hold other values. `Element` and `Target` fill the entries of `TypeInfo` so named.
inline namespace Runtime {

/// An object as its run-time type, which must be `T` itself or a registered type.
template <class T>
[[nodiscard]] ObjectRef RefOf(const T* object) {
    if (!object) return {};
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(*object) != typeid(T)) return TypeRegistry::RefTo(*object);
    }
    return {const_cast<T*>(object), &TypeOf<T>()};
}

/// The common part of sequences that have `size()` and `[]`; `Read` is left to each, which must size it first.
template <class Sequence>
struct SequenceSerializer {
    static void ReadElements(Sequence& sequence, const Json::Array& elements, JsonReader& reader) {
        for (size_t i = 0; i < elements.size(); ++i) {
            const JsonReader::Step step(reader, i);
            ReadValue(sequence[i], elements[i], reader);
        }
    }

    static Json Write(const Sequence& sequence, JsonWriter& writer) {
        Json::Array elements;
        for (const auto& element : sequence) elements.push_back(WriteValue(element, writer));
        return writer.WriteCollection(std::move(elements), TypeOf<Sequence>());
    }

    static void Copy(Sequence& target, const Sequence& source, CopyContext& context) {
        if constexpr (requires { target.resize(0); }) target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) CopyValue(target[i], source[i], context);
    }

    static ObjectRef Element(Sequence& sequence, int index) { return RefOf(&At(sequence, index)); }
};

/// Null reads as empty; use an optional where the two differ.
template <class T>
struct Serializer<std::vector<T>> : SequenceSerializer<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, JsonReader& reader) {
        list.clear();
        if (json.IsNull()) return;
        list.resize(JsonReader::ElementsOf(json).size());
        Serializer::ReadElements(list, JsonReader::ElementsOf(json), reader);
    }
};

/// Apart from the others, because its elements have no addresses.
template <>
struct Serializer<std::vector<bool>> {
    static void Read(std::vector<bool>& list, const Json& json, JsonReader&) {
        list.clear();
        if (json.IsNull()) return;
        for (const Json& element : JsonReader::ElementsOf(json)) list.push_back(element.AsBool());
    }

    static Json Write(const std::same_as<std::vector<bool>> auto& list, JsonWriter& writer) {
        Json::Array elements;
        for (const bool element : list) elements.emplace_back(element);
        return writer.WriteCollection(std::move(elements), TypeOf<std::remove_cvref_t<decltype(list)>>());
    }
};

template <class T, size_t LENGTH>
struct Serializer<std::array<T, LENGTH>> : SequenceSerializer<std::array<T, LENGTH>> {
    static void Read(std::array<T, LENGTH>& array, const Json& json, JsonReader& reader) {
        const Json::Array& elements = JsonReader::ElementsOf(json);
        if (elements.size() != LENGTH) reader.Fail("Expected " + std::to_string(LENGTH) + " elements.");
        Serializer::ReadElements(array, elements, reader);
    }
};

template <class T>
struct Serializer<SharedArray<T>> : SequenceSerializer<SharedArray<T>> {
    using Base = SequenceSerializer<SharedArray<T>>;

    static void Read(SharedArray<T>& array, const Json& json, JsonReader& reader) {
        array = json.IsNull() ? SharedArray<T>() : SharedArray<T>(CountOf(JsonReader::ElementsOf(json)));
        if (array) Base::ReadElements(array, JsonReader::ElementsOf(json), reader);
    }

    static Json Write(const SharedArray<T>& array, JsonWriter& writer) {
        return array ? Base::Write(array, writer) : Json();
    }

    static void Copy(SharedArray<T>& target, const SharedArray<T>& source, CopyContext& context) {
        target = source ? SharedArray<T>(source.Length()) : SharedArray<T>();
        Base::Copy(target, source, context);
    }
};

/// An object with a member per entry.
template <class T>
struct Serializer<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;

    static void Read(Map& map, const Json& json, JsonReader& reader) {
        map.Clear();
        if (json.IsNull()) return;
        for (const auto& [key, value] : json.AsObject()) {
            const JsonReader::Step step(reader, key);
            if (map.Contains(key)) reader.Fail("The key is given twice.");
            if (key != "$type") ReadValue(map.GetOrAdd(key), value, reader);
        }
    }

    static Json Write(const Map& map, JsonWriter& writer) {
        Json::Object members;
        for (const auto& [key, value] : map) members.emplace_back(key, WriteValue(value, writer));
        return members;
    }

    static void Copy(Map& target, const Map& source, CopyContext& context) {
        target.Clear();
        for (const auto& [key, value] : source) CopyValue(target.GetOrAdd(key), value, context);
    }
};

template <class T>
struct Serializer<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, JsonReader& reader) {
        value.reset();
        if (!json.IsNull()) ReadValue(value.emplace(), json, reader);
    }

    static Json Write(const std::optional<T>& value, JsonWriter& writer) {
        return value ? WriteValue(*value, writer) : Json();
    }

    static void Copy(std::optional<T>& target, const std::optional<T>& source, CopyContext& context) {
        target.reset();
        if (source) CopyValue(target.emplace(), *source, context);
    }

    static ObjectRef Target(std::optional<T>& value) { return RefOf(value ? &*value : nullptr); }
};

/// The common part of pointers: written in place, with "$type" where the object is of a derived type.
template <class Pointer, class T>
struct PointerSerializer {
    using Object = std::remove_const_t<T>;

    static Json Write(const Pointer& pointer, JsonWriter& writer) {
        return writer.Write(Target(pointer), TypeOf<Object>());
    }
    static ObjectRef Target(const Pointer& pointer) { return RefOf<Object>(pointer ? &*pointer : nullptr); }

    static std::unique_ptr<Object> ReadOwned(const Json& json, JsonReader& reader) {
        if (json.IsNull()) return nullptr;
        auto object = reader.ResolveType(json, TypeOf<Object>()).template Create<Object>();
        reader.Read(RefOf(object.get()), json);
        return object;
    }
};

template <class T>
struct Serializer<std::unique_ptr<T>> : PointerSerializer<std::unique_ptr<T>, T> {
    static void Read(std::unique_ptr<T>& pointer, const Json& json, JsonReader& reader) {
        pointer = Serializer::ReadOwned(json, reader);
    }

    static void Copy(std::unique_ptr<T>& target, const std::unique_ptr<T>& source, CopyContext& context) {
        target.reset();
        const ObjectRef original = Serializer::Target(source);
        if (!original) return;
        target = original.type->template Create<std::remove_const_t<T>>();
        Require(original.type->copy, original.type->name)(Serializer::Target(target).address, original.address,
                                                          context);
    }
};

/// An object in place, or in content the key of an asset. A copy shares the object.
template <class T>
struct Serializer<std::shared_ptr<T>> : PointerSerializer<std::shared_ptr<T>, T> {
    static void Read(std::shared_ptr<T>& pointer, const Json& json, JsonReader& reader) {
        if (json.IsString()) {
            pointer =
                std::static_pointer_cast<T>(reader.ReadReference(json.AsString(), TypeOf<std::remove_const_t<T>>()));
        } else {
            pointer = Serializer::ReadOwned(json, reader);
        }
    }
};

/// In content, the key of an asset that its loader keeps alive.
template <class T>
struct Serializer<const T*> : PointerSerializer<const T*, T> {
    static void Read(const T*& pointer, const Json& json, JsonReader& reader) {
        pointer =
            json.IsNull() ? nullptr : static_cast<const T*>(reader.ReadReference(json.AsString(), TypeOf<T>()).get());
    }
};

}  // namespace Runtime
