#pragma once

#include <memory>

#include "engine/render/gpu/Shader.h"

namespace Engine {

/// The steps in which a camera draws. Ground that shadows are laid on belongs in the `Background`.
enum class RenderQueue { Background, Opaque, Transparent, Overlay };
REFLECT_ENUM(RenderQueue, Background, Opaque, Transparent, Overlay)

/// A shader with its values and its blending. It is a value: a copy costs little, and changes only itself.
///
/// `COLOR` and `DAMAGE_COLOR` travel with each instance, so copies that differ in nothing else are still drawn
/// together. Setting anything else gives that copy draw calls of its own.
class Material final : public Asset {
public:
    static constexpr NameId COLOR = "_Color";
    /// Covers the surface's colour by its alpha; clear unless set.
    static constexpr NameId DAMAGE_COLOR = "_ColorDamage";

    /// Opaque, with the shader "Lit".
    Material();
    /// With any blending but `Opaque` it is two-sided, writes no depth and goes in the transparent queue.
    /// Materials made with the same arguments are drawn together.
    Material(const std::string& shaderName, BlendMode blend);

    [[nodiscard]] const Shader& GetShader() const { return *_look->shader; }
    [[nodiscard]] const RenderState& State() const { return _look->state; }
    [[nodiscard]] RenderQueue Queue() const { return _look->queue; }
    void SetDepthTest(bool test) { Edit().state.depthTest = test; }
    void SetQueue(RenderQueue queue) { Edit().queue = queue; }
    [[nodiscard]] const ShaderValues& Values() const { return _look->values; }

    // A getter gives zero, or null, for what was never set.

    [[nodiscard]] Color GetColor(NameId name = COLOR) const;
    void SetColor(NameId name, const Color& color);
    [[nodiscard]] float GetFloat(NameId name) const { return GetVector(name).x; }
    void SetFloat(NameId name, float value) { SetVector(name, Vec4(value)); }
    [[nodiscard]] Vec4 GetVector(NameId name) const { return GetColor(name).ToVec4(); }
    void SetVector(NameId name, Vec4 value) { SetColor(name, {value.x, value.y, value.z, value.w}); }

    [[nodiscard]] const Texture* GetTexture(NameId name) const { return Values().FindTexture(name); }
    void SetTexture(NameId name, const Texture* texture) { Edit().values.SetTexture(name, texture); }
    [[nodiscard]] const Texture* MainTexture() const { return GetTexture(Shader::MAIN_TEXTURE); }
    void SetMainTexture(const Texture* texture) { SetTexture(Shader::MAIN_TEXTURE, texture); }

    [[nodiscard]] Vec2 TextureScale(NameId texture) const { return Tiling(texture); }
    void SetTextureScale(NameId texture, Vec2 scale) { SetTiling(texture, {scale, TextureOffset(texture)}); }
    [[nodiscard]] Vec2 TextureOffset(NameId texture) const;
    void SetTextureOffset(NameId texture, Vec2 offset) { SetTiling(texture, {TextureScale(texture), offset}); }

    /// Equal for materials that can share a draw call.
    [[nodiscard]] uint32_t BatchId() const { return _look->batchId; }

private:
    friend struct Runtime::Serializer<Material>;

    /// All that copies share until one of them changes it.
    struct Look {
        const Shader* shader = nullptr;
        RenderState state;
        RenderQueue queue = RenderQueue::Opaque;
        ShaderValues values;
        uint32_t batchId = 0;

        void SetBlend(BlendMode blend);
    };

    [[nodiscard]] static std::shared_ptr<Look> Duplicate(const Look& look);
    [[nodiscard]] Look& Edit();
    [[nodiscard]] Vec4 Tiling(NameId texture) const;
    void SetTiling(NameId texture, Vec4 tiling) { SetVector(texture.Append(Shader::TILING_SUFFIX), tiling); }

    std::shared_ptr<Look> _look;
    Color _color = Color::White();
    Color _damageColor;

    REFLECT(Material, (Asset))
};

}  // namespace Engine

/// The key of a material, or an object with what differs from the field's present material (see docs/rendering.md).
template <>
struct Runtime::Serializer<Engine::Material> {
    static void Read(Engine::Material& material, const Json& json, JsonReader& reader);
    static void Copy(Engine::Material& target, const Engine::Material& source, CopyContext&) { target = source; }
};
