/*
 * Numbers layer names in the order of their first use and builds masks from them. The names sit in
 * one static list whose index is the layer, so reading a mask from content can also register new
 * names.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <vector>

#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Engine {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default", "UI"};
};

uint32_t BitOf(std::string_view name) {
    // The layer is between 0 and 31, as NameToLayer throws beyond that, so the shift stays within
    // the 32 bits.
    return 1u << Layers::NameToLayer(name);
}

uint32_t BitsOf(const Json& names) {
    uint32_t bits = 0;
    for (const Json& name : names.AsArray()) bits |= BitOf(name.AsString());
    return bits;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& names = Static<LayerNames>().names;
    // An unknown name gives the list's size, which is the next free number: 2 for the first name
    // after the two built in.
    const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (layer == COUNT) throw OutOfRangeException("No layer is left for [ " + std::string(name) + " ].");
    if (layer == CountOf(names)) names.emplace_back(name);
    return layer;
}

std::string Layers::LayerToName(int layer) {
    const auto& names = Static<LayerNames>().names;
    return layer >= 0 && layer < CountOf(names) ? names[layer] : "";
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= BitOf(name);
    return mask;
}

}  // namespace Engine

void Serializer<Engine::LayerMask>::Read(Engine::LayerMask& mask, const Json& json, JsonReader&) {
    if (json == Json("Everything")) {
        mask = Engine::LayerMask::Everything();
    } else if (const Json* excepted = json.Find("except")) {
        // Excepting only "UI", layer 1, clears bit 1 and leaves 0xFFFFFFFD, which includes layers
        // that have no name yet.
        mask.bits = ~Engine::BitsOf(*excepted);
    } else {
        mask.bits = Engine::BitsOf(json);
    }
}
