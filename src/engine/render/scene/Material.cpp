/*
 * Implements materials as values over a shared Look that is copied on the first change. The two
 * instance colours sit in the material itself, so setting them leaves the Look, and with it the
 * batch, alone.
 */
#include "engine/render/scene/Material.h"

#include "runtime/core/Static.h"

namespace Engine {

Material::Material() : Material("Lit", BlendMode::Opaque) {}

Material::Material(const std::string& shaderName, BlendMode blend) {
    const Shader& shader = Shader::Find(shaderName);
    // One Look per shader and blend gives equal materials the same batch id. The map's own
    // reference keeps the use count above 1, so Edit copies this Look and never alters it.
    auto& plain = Static<std::map<std::pair<const Shader*, BlendMode>, std::shared_ptr<Look>>>()[{&shader, blend}];
    if (!plain) {
        plain = Duplicate({.shader = &shader});
        plain->SetBlend(blend);
    }
    _look = plain;
}

Color Material::GetColor(NameId name) const {
    if (name == COLOR) return _color;
    if (name == DAMAGE_COLOR) return _damageColor;
    const Vec4* value = Values().FindVector(name);
    return value ? Color{value->x, value->y, value->z, value->w} : Color();
}

void Material::SetColor(NameId name, const Color& color) {
    if (name == COLOR) {
        _color = color;
    } else if (name == DAMAGE_COLOR) {
        _damageColor = color;
    } else {
        Edit().values.SetColor(name, color);
    }
}

Vec2 Material::TextureOffset(NameId texture) const {
    const Vec4 tiling = Tiling(texture);
    return {tiling.z, tiling.w};
}

void Material::Look::SetBlend(BlendMode blend) {
    const bool isOpaque = blend == BlendMode::Opaque;
    state.blend = blend;
    state.cull = isOpaque ? CullMode::Back : CullMode::Off;
    state.depthWrite = isOpaque;
    queue = isOpaque ? RenderQueue::Opaque : RenderQueue::Transparent;
}

std::shared_ptr<Material::Look> Material::Duplicate(const Look& look) {
    auto duplicate = std::make_shared<Look>(look);
    // A fresh id parts the copy from its source's batch; a Look with a single owner keeps its id
    // through further edits.
    duplicate->batchId = ++Static<uint32_t, Look>();
    return duplicate;
}

Material::Look& Material::Edit() {
    if (_look.use_count() > 1) _look = Duplicate(*_look);
    return *_look;
}

Vec4 Material::Tiling(NameId texture) const {
    const Vec4* tiling = Values().FindVector(texture.Append(Shader::TILING_SUFFIX));
    return tiling ? *tiling : Shader::NO_TILING;
}

}  // namespace Engine
