/*
 * Keeps uniform values in a flat list by name, and fills it from JSON. The setters all end in
 * `Set`, which keeps one entry to a name, while lookups scan for the name and then check the kind.
 * A texture is stored with its lifetime guard, which `FindTexture` asks before it hands out the
 * pointer.
 */
#include "engine/render/gpu/ShaderValues.h"

#include "runtime/core/Static.h"
#include "runtime/reflection/ValueSerializers.h"

namespace Engine {

ShaderValues& ShaderValues::Globals() {
    return Static<ShaderValues>();
}

void ShaderValues::SetTexture(NameId name, const Texture* texture) {
    Set(name, WeakTexture{texture, texture ? texture->Guard() : LifetimeGuard()});
}

void ShaderValues::SetAll(const ShaderValues& values) {
    // Names that both have take the value from `values`; the rest of this list stays.
    for (const auto& [name, value] : values._entries) Set(name, value);
}

const Texture* ShaderValues::FindTexture(NameId name) const {
    const auto* entry = Find<WeakTexture>(name);
    return entry && entry->guard.IsAlive() ? entry->texture : nullptr;
}

void ShaderValues::Set(NameId name, Value value) {
    const auto found = std::ranges::find(_entries, name, &std::pair<NameId, Value>::first);
    if (found == _entries.end()) {
        _entries.emplace_back(name, std::move(value));
    } else {
        // This may change the kind too: a vector set over a texture leaves no texture under that
        // name.
        found->second = std::move(value);
    }
}

}  // namespace Engine

void Runtime::Serializer<Engine::ShaderValues>::Read(Engine::ShaderValues& values, const Json& json,
                                                     JsonReader& reader) {
    for (const auto& [name, value] : json.AsObject()) {
        const JsonReader::Step step(reader, name);
        if (!value.IsString()) {
            Vec4 vector;
            // An array fills as many components as it has, up to four, and longer ones are cut.
            const size_t length = value.IsArray() ? std::min<size_t>(value.AsArray().size(), 4) : 4;
            Detail::ReadFloats({&vector.x, length}, value, reader);
            values.SetVector(name, vector);
        } else if (value.AsString().starts_with('#')) {
            Color color;
            Serializer<Color>::Read(color, value, reader);
            values.SetColor(name, color);
        } else {
            values.SetTexture(name, &Engine::Texture::Find(value.AsString()));
        }
    }
}
