/*
 * Reads a material from JSON in one of two forms. A string names another material, which is
 * assigned over this one whole. Anything else is read as a record into MaterialChanges, and just
 * the fields it names are then laid over what the material already holds.
 */
#include "engine/render/scene/Material.h"
#include "runtime/reflection/TypeOf.h"

using namespace Engine;

namespace {

struct MaterialChanges {
    // Optionals tell a field left out from one set to false or zero: a record with only depthWrite
    // false changes nothing else.
    std::optional<std::string> shader;
    std::optional<BlendMode> blend;
    std::optional<CullMode> cull;
    std::optional<bool> depthTest;
    std::optional<bool> depthWrite;
    std::optional<RenderQueue> queue;
    std::optional<Color> color;
    const Texture* texture = nullptr;
    std::optional<Vec2> textureScale;
    std::optional<Vec2> textureOffset;
    ShaderValues values;

    REFLECT(MaterialChanges, (), shader, blend, cull, depthTest, depthWrite, queue, color, texture, textureScale,
            textureOffset, values)
};

}  // namespace

void Runtime::Serializer<Material>::Read(Material& material, const Json& json, JsonReader& reader) {
    if (json.IsString()) {
        material = *static_cast<const Material*>(reader.ReadReference(json.AsString(), TypeOf<Material>()).get());
        return;
    }

    MaterialChanges changes;
    reader.ReadRecord({&changes, &TypeOf<MaterialChanges>()}, json);

    Material::Look& look = material.Edit();
    if (changes.shader) look.shader = &Shader::Find(*changes.shader);
    // Comes before the state and queue lines, so that those a record names have the last word over
    // anything SetBlend chooses.
    if (changes.blend) look.SetBlend(*changes.blend);
    look.state.cull = changes.cull.value_or(look.state.cull);
    look.state.depthTest = changes.depthTest.value_or(look.state.depthTest);
    look.state.depthWrite = changes.depthWrite.value_or(look.state.depthWrite);
    look.queue = changes.queue.value_or(look.queue);
    look.values.SetAll(changes.values);

    // These two are also set through the material itself, besides going into the look with the
    // other values.
    for (const NameId perInstance : {Material::COLOR, Material::DAMAGE_COLOR}) {
        if (const Vec4* value = changes.values.FindVector(perInstance)) material.SetVector(perInstance, *value);
    }
    // Applied after the values, so color wins if a record gives both.
    if (changes.color) material.SetColor(Material::COLOR, *changes.color);
    if (changes.texture) material.SetMainTexture(changes.texture);
    if (changes.textureScale) material.SetTextureScale(Shader::MAIN_TEXTURE, *changes.textureScale);
    if (changes.textureOffset) material.SetTextureOffset(Shader::MAIN_TEXTURE, *changes.textureOffset);
}
