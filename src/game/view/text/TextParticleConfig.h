#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/scene/Material.h"

namespace GameLogic {

/// Spells a short text with one particle. The atlas cell of each character, and their number, go into the particle's
/// custom data as decimal digits, which the shader "ParticleText" unpacks; so the atlas has at most 10 by 10 cells.
class TextParticleConfig final : public Engine::Asset {
public:
    /// What goes beyond it is cut off.
    static constexpr int MAX_LENGTH = 23;

    Engine::Material material;
    int columnCount = 10;
    int rowsCount = 10;
    /// In the order of the atlas: row by row from the top left.
    std::string symbols;
    bool forceLowerInvariant = false;

    /// The column and the row, counted from the bottom; (0, 0) for a character that the atlas lacks.
    [[nodiscard]] Vec2 GetTextureCoordinates(char32_t character) const;
    /// The first three cells as six decimal digits, column before row.
    [[nodiscard]] static float PackFloat(std::span<const Vec2> cells);
    /// Twelve cells from `offset` on; those that are missing count as (0, 0).
    [[nodiscard]] static Vec4 CreateCustomData(std::span<const Vec2> cells, size_t offset);

    /// `size` multiplies the system's own start size.
    void SpawnParticle(Engine::ParticleSystem& system, std::string_view message, Vec3 position, Color color,
                       float size) const;
    void SpawnParticle(Engine::ParticleSystem& system, std::string_view message, Vec3 position, float size) const;
    /// The start size is that of one character.
    void SpawnParticle(Engine::ParticleSystem& system, std::string_view message, Engine::EmitParams params) const;

private:
    void LazyInitialize() const;
    [[nodiscard]] char32_t KeyOf(char32_t character) const;

    mutable std::optional<std::unordered_map<char32_t, Vec2>> _charToUV;

    REFLECT(TextParticleConfig, (Engine::Asset), material, columnCount, rowsCount, symbols, forceLowerInvariant)
};

}  // namespace GameLogic
