#pragma once

#include "corvantis/collections/SimpleList.h"
#include "runtime/reflection/HolderSerializers.h"

/// A JSON array; null reads as empty. Include this wherever the field table of a type with a `SimpleList` is made.
template <class T>
struct Runtime::Serializer<Corvantis::SimpleList<T>> : SequenceSerializer<Corvantis::SimpleList<T>> {
    using List = Corvantis::SimpleList<T>;

    static void Read(List& list, const Json& json, JsonReader& reader) {
        list.Clear();
        if (json.IsNull()) return;
        const Json::Array& elements = JsonReader::ElementsOf(json);
        Resize(list, static_cast<int>(elements.size()));
        Serializer::ReadElements(list, elements, reader);
    }

    static void Copy(List& target, const List& source, CopyContext& context) {
        Resize(target, source.Count());
        for (int i = 0; i < source.Count(); ++i) CopyValue(target[i], source[i], context);
    }

    static ObjectRef Element(List& list, int index) { return RefOf(&At(list.AsSpan(), index)); }

private:
    /// Leaves `count` default elements, whatever the pool had in the array.
    static void Resize(List& list, int count) {
        list.Expand(count);
        list.Clear();
        list.SetCount(count);
    }
};
