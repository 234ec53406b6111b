/*
 * Compiles GLSL files into programs and feeds their uniforms before a draw. `Use` picks one of two
 * variants by whether there is a main texture, has `Build` make it if its program is missing, and
 * then walks the uniforms that `Build` listed. A failure in either variant marks the whole shader
 * as broken, and later calls return false without trying again. `Find` hands out const shaders, so
 * the variants and that mark are mutable.
 */
#include "engine/render/gpu/Shader.h"

#include <GLES3/gl3.h>

#include "engine/assets/Content.h"
#include "engine/render/gpu/BitmapTexture.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

// Stands in for a texture that is not set: it samples as 1 in every channel, so multiplying by it
// changes nothing.
struct WhiteTexture {
    BitmapTexture texture{Bitmap({1, 1}, {255, 255, 255, 255})};
};

std::string ReadSource(std::string_view name) {
    return Content::ReadText(fmt::format("shaders/{}.glsl", name));
}

void CompileStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // A report that is too long is cut to fit, with its closing zero.
    std::array<char, 1024> report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    throw FormatException(report.data());
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> report{};
    glGetProgramInfoLog(program, report.size(), nullptr, report.data());
    throw FormatException(report.data());
}

void BindTexture(const Texture* texture, int location, int unit) {
    // Before resolving: an upload binds the texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (texture ? *texture : Static<WhiteTexture>().texture).Resolve());
    glUniform1i(location, unit);
}

// Cuts the four floats to the width of the uniform: a `vec2` takes x and y. Uniforms of types not
// listed are left alone.
void SetVector(int location, GLenum type, const Vec4& value) {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
    }
}

}  // namespace

const Shader& Shader::Find(const std::string& name) {
    // `try_emplace` makes a shader only for a new name, and a map never moves its entries, so
    // references handed out earlier stay valid.
    return Static<std::map<std::string, Shader>>().try_emplace(name, name).first->second;
}

bool Shader::Use(const ShaderValues& values, const Texture* mainTexture) const {
    // A render texture that holds no picture yet has nothing to show.
    if (_isBroken || (mainTexture && mainTexture->Resolve() == 0)) return false;
    Variant& variant = _variants[mainTexture != nullptr];
    // A program whose context has gone tests false as well, so it is built again in the next one.
    if (!variant.program) Build(variant, mainTexture != nullptr);
    if (_isBroken) return false;

    const auto find = [&](auto finder, NameId name) {
        // A value of the wrong kind is found as null, just like one that is not set, so the
        // globals are asked in both cases.
        const auto* own = (values.*finder)(name);
        return own ? own : (ShaderValues::Globals().*finder)(name);
    };
    // Has to come before the loop, because the `glUniform` calls write to the current program.
    glUseProgram(variant.program.Name());
    // Samplers take units in the order of the list: two of them get 0 and 1.
    int unit = 0;
    for (const auto& [name, type, location, fallback] : variant.uniforms) {
        if (type == GL_SAMPLER_2D) {
            BindTexture(name == MAIN_TEXTURE ? mainTexture : find(&ShaderValues::FindTexture, name), location, unit++);
        } else if (type == GL_FLOAT_MAT4) {
            const Mat4* matrix = find(&ShaderValues::FindMatrix, name);
            if (matrix) glUniformMatrix4fv(location, 1, false, &(*matrix)[0].x);
        } else {
            const Vec4* vector = find(&ShaderValues::FindVector, name);
            SetVector(location, type, vector ? *vector : fallback);
        }
    }
    return true;
}

void Shader::Build(Variant& variant, bool textured) const {
    // Replaces the uniforms along with the program, since locations belong to the program they
    // were asked from.
    variant = {GlObject(GlObject::Kind::Program)};
    const GLuint program = variant.program.Name();
    try {
        // The `#line` restarts the count after the common part, so compile errors give line
        // numbers within the shader's own file.
        const std::string body = fmt::format("{}\n#line 1\n{}", ReadSource("Common"), ReadSource(_name));
        // `#version` has to be the first line of the source, so the defines follow it.
        const std::string header = fmt::format("#version 300 es\n{}", textured ? "#define TEXTURED\n" : "");
        CompileStage(program, GL_VERTEX_SHADER, header + "#define VERTEX\n" + body);
        CompileStage(program, GL_FRAGMENT_SHADER, header + "#define FRAGMENT\n" + body);
        Link(program);
    } catch (const Exception& error) {
        _isBroken = true;
        Log::Error(fmt::format("Shader [ {} ] cannot be built: {}", _name, error.Message()));
        return;
    }

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &length, &type, name.data());
        // An unset tiling falls back to scale 1 and offset 0. A scale of zero would collapse all
        // texture coordinates into one point.
        const bool isTiling = std::string_view(name.data()).ends_with(TILING_SUFFIX);
        // The location is asked for by name because the index `i` need not equal it.
        variant.uniforms.push_back(
            {name.data(), type, glGetUniformLocation(program, name.data()), isTiling ? NO_TILING : Vec4()});
    }
}

}  // namespace Engine
