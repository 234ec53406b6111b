/*
 * Reads edge distances from JSON, repeating a short list until all four edges have a number.
 */
#include "engine/ui/core/RectOffset.h"

#include "runtime/core/Convert.h"

void Runtime::Serializer<Engine::RectOffset>::Read(Engine::RectOffset& offset, const Json& json, JsonReader& reader) {
    const auto numbers = json.IsArray() ? std::span(json.AsArray()) : std::span(&json, 1);
    if (numbers.empty() || 4 % numbers.size() != 0) reader.Fail("Expected one, two or four whole numbers.");

    // [8, 4] gives left 8, top 4, right 8 and bottom 4.
    const auto edge = [numbers](size_t index) { return Narrow<int>(numbers[index % numbers.size()].AsInteger()); };
    offset = {edge(0), edge(1), edge(2), edge(3)};
}
