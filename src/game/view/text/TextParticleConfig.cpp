/*
 * Turns a text into one emitted particle whose two custom data streams carry atlas cells and the
 * text's length. Spawning looks up each character in a table built on first use, fills a shared
 * cell buffer, emits, and then packs the buffer into the newest particle. The buffer is
 * overwritten by each spawn, so its contents matter only until both streams are written.
 */
#include "game/view/text/TextParticleConfig.h"

#include "runtime/core/Static.h"
#include "runtime/core/Text.h"

using namespace Engine;

namespace GameLogic {

namespace {

// Three cells give six digits, at most 999999, which a float still holds exactly; a fourth would
// exceed its 24 bits of precision.
constexpr size_t CELLS_PER_FLOAT = 3;
constexpr size_t CELLS_PER_STREAM = 4 * CELLS_PER_FLOAT;

/// Shared by all configs, so that a text allocates nothing. The cells beyond a text's end keep those of earlier ones.
struct Buffers {
    std::array<Vec2, TextParticleConfig::MAX_LENGTH + 1> cells;
    std::vector<Vec4> customData;
};

EmitParams MakeParams(const ParticleSystem& system, Vec3 position, float size) {
    return {.position = position, .applyShapeToPosition = true, .startSize = Vec3(system.StartSizeMultiplier() * size)};
}

// Reads the whole stream, replaces the last entry and writes everything back, so the particle must
// already have been emitted.
void SetLastParticleData(ParticleSystem& system, ParticleCustomData stream, Vec4 value) {
    std::vector<Vec4>& data = Static<Buffers>().customData;
    system.GetCustomParticleData(data, stream);
    data.back() = value;
    system.SetCustomParticleData(data, stream);
}

}  // namespace

Vec2 TextParticleConfig::GetTextureCoordinates(char32_t character) const {
    LazyInitialize();
    const auto cell = _charToUV->find(KeyOf(character));
    return cell == _charToUV->end() ? Vec2(0) : cell->second;
}

// Cells (3, 9), (0, 8), (7, 1) become 39, 08, 71 and pack to 390871.
float TextParticleConfig::PackFloat(std::span<const Vec2> cells) {
    constexpr float PLACES[CELLS_PER_FLOAT] = {10000, 100, 1};
    float packed = 0;
    for (size_t i = 0; i < std::min(cells.size(), CELLS_PER_FLOAT); ++i)
        packed += (cells[i].x * 10 + cells[i].y) * PLACES[i];
    return packed;
}

Vec4 TextParticleConfig::CreateCustomData(std::span<const Vec2> cells, size_t offset) {
    Vec4 data(0);
    for (int k = 0; k < 4 && offset < cells.size(); ++k, offset += CELLS_PER_FLOAT)
        data[k] = PackFloat(cells.subspan(offset));
    return data;
}

void TextParticleConfig::SpawnParticle(ParticleSystem& system, std::string_view message, Vec3 position, Color color,
                                       float size) const {
    EmitParams params = MakeParams(system, position, size);
    params.startColor = Color32::From(color);
    SpawnParticle(system, message, params);
}

void TextParticleConfig::SpawnParticle(ParticleSystem& system, std::string_view message, Vec3 position,
                                       float size) const {
    SpawnParticle(system, message, MakeParams(system, position, size));
}

void TextParticleConfig::SpawnParticle(ParticleSystem& system, std::string_view message, EmitParams params) const {
    auto& cells = Static<Buffers>().cells;
    int length = 0;
    for (size_t position = 0; position < message.size() && length < MAX_LENGTH;) {
        cells[length++] = GetTextureCoordinates(Text::NextCodePoint(message, position));
    }
    // The last slot holds the length instead of a character: 23 packs as 0 * 10 + 23, the lowest
    // two digits of Custom2's fourth float.
    cells.back() = Vec2(0, length);

    // Only the width grows with the text: five characters of size 2 give (10, 2, 2), and an empty
    // text gives width 0.
    params.startSize = params.startSize.value_or(Vec3(system.StartSizeMultiplier())) * Vec3(length, 1, 1);
    system.Emit(params);
    SetLastParticleData(system, ParticleCustomData::Custom1, CreateCustomData(cells, 0));
    SetLastParticleData(system, ParticleCustomData::Custom2, CreateCustomData(cells, CELLS_PER_STREAM));
}

void TextParticleConfig::LazyInitialize() const {
    if (_charToUV) return;
    if (columnCount < 1) throw ArgumentException("A glyph atlas needs at least one column.");

    auto& table = _charToUV.emplace();
    size_t position = 0;
    for (int i = 0; position < symbols.size(); ++i) {
        // With 10 columns and 10 rows, symbol 13 lands in column 3, row 10 - 1 - 1 = 8. A repeated
        // key keeps its first cell.
        table.try_emplace(KeyOf(Text::NextCodePoint(symbols, position)), i % columnCount,
                          rowsCount - 1 - i / columnCount);
    }
}

// Both building and searching the table go through this folding, so they agree on case.
char32_t TextParticleConfig::KeyOf(char32_t character) const {
    if (!forceLowerInvariant) return character;
    std::string text;
    Text::AppendCodePoint(text, character);
    size_t position = 0;
    return Text::NextCodePoint(Text::ToLower(text), position);
}

}  // namespace GameLogic
