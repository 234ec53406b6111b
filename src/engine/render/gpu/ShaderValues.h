#pragma once

#include <variant>
#include <vector>

#include "engine/render/gpu/Texture.h"
#include "engine/scene/NameId.h"

namespace Engine {

/// Values for a shader's uniforms, by name. Floats, vectors and colours are all kept as four floats.
/// In content: an object whose members are numbers, vectors, "#colours" or the keys of textures.
class ShaderValues {
public:
    /// What every shader gets for a uniform that its material does not set.
    [[nodiscard]] static ShaderValues& Globals();

    void SetFloat(NameId name, float value) { SetVector(name, Vec4(value)); }
    void SetColor(NameId name, const Color& color) { SetVector(name, color.ToVec4()); }
    void SetVector(NameId name, Vec4 value) { Set(name, value); }
    void SetMatrix(NameId name, const Mat4& value) { Set(name, value); }
    /// It does not own the texture; once that is destroyed, it reads as null.
    void SetTexture(NameId name, const Texture* texture);
    void SetAll(const ShaderValues& values);

    // Each gives null for a name that is not set, or is set to another kind of value.
    [[nodiscard]] const Vec4* FindVector(NameId name) const { return Find<Vec4>(name); }
    [[nodiscard]] const Mat4* FindMatrix(NameId name) const { return Find<Mat4>(name); }
    [[nodiscard]] const Texture* FindTexture(NameId name) const;

private:
    struct WeakTexture {
        const Texture* texture = nullptr;
        LifetimeGuard guard;
    };
    using Value = std::variant<Vec4, Mat4, WeakTexture>;

    void Set(NameId name, Value value);

    template <class T>
    [[nodiscard]] const T* Find(NameId name) const {
        for (const auto& [id, value] : _entries) {
            if (id == name) return std::get_if<T>(&value);
        }
        return nullptr;
    }

    std::vector<std::pair<NameId, Value>> _entries;
};

}  // namespace Engine

template <>
struct Runtime::Serializer<Engine::ShaderValues> {
    static void Read(Engine::ShaderValues& values, const Json& json, JsonReader& reader);
};
