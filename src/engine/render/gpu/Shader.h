#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/ShaderValues.h"

namespace Engine {

/// A program from "shaders/NAME.glsl" in the content folder, compiled on first use (see docs/rendering.md).
/// One that is missing or does not compile logs its name once, and what uses it is not drawn.
class Shader {
public:
    /// The sampler of a material's main texture.
    static constexpr NameId MAIN_TEXTURE = "_BaseMap";
    /// After a sampler's name, it names the `vec4` with that texture's scale and offset.
    static constexpr std::string_view TILING_SUFFIX = "Tiling";
    static constexpr Vec4 NO_TILING{1, 1, 0, 0};

    explicit Shader(std::string name) : _name(std::move(name)) {}

    /// The one shader of that name. Needs no context, and reads nothing yet.
    [[nodiscard]] static const Shader& Find(const std::string& name);

    [[nodiscard]] const std::string& Name() const { return _name; }

    /// Makes it current; false when it is broken. Each uniform comes from `values`, or else from the globals, or else
    /// is zero (a texture: white). With a main texture it is compiled with `TEXTURED` defined.
    [[nodiscard]] bool Use(const ShaderValues& values, const Texture* mainTexture = nullptr) const;

private:
    struct Uniform {
        NameId name;
        unsigned type = 0;
        int location = 0;
        Vec4 fallback;
    };

    struct Variant {
        GlObject program;
        std::vector<Uniform> uniforms;
    };

    void Build(Variant& variant, bool textured) const;

    std::string _name;
    mutable std::array<Variant, 2> _variants;
    mutable bool _isBroken = false;
};

}  // namespace Engine
