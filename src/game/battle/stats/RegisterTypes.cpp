/*
 * Turns JSON into an `Affect` and back, and registers the node types by which a stored tree is
 * built. A number becomes a constant, a string is tried as a spell stat first, and anything else
 * is read as the root node.
 */
#include "game/battle/stats/RegisterTypes.h"

#include <fmt/format.h>

#include "engine/scene/RegisterTypes.h"
#include "game/battle/stats/AffectNodes.h"
#include "runtime/reflection/TypeOf.h"

using GameLogic::Affect;

void Runtime::Serializer<Affect>::Read(Affect& affect, const Json& json, JsonReader& reader) {
    if (json.IsNumber()) {
        affect = static_cast<float>(json.AsNumber());
    } else if (!json.IsString()) {
        ReadValue(affect._root, json, reader);
    } else if (const auto statType = TryParseEnum<GameLogic::SpellStatType>(json.AsString())) {
        affect = *statType;
    } else if (reader.Dialect() == JsonDialect::Authored) {
        // Authored content stops here, so a misspelt stat name fails at load instead of being
        // tried as a number.
        throw JsonException(fmt::format("[ {} ] is no spell stat.", json.AsString()));
    } else {
        float constant = 0;  // a number that is not finite, as the saves write it
        ReadValue(constant, json, reader);
        affect = constant;
    }
}

Json Runtime::Serializer<Affect>::Write(const Affect& affect, JsonWriter& writer) {
    return WriteValue(affect._root, writer);
}

void GameLogic::RegisterBattleStatsTypes() {
    Engine::RegisterSceneTypes();
    TypeModule("Game")
        .Add<AffectValue, AffectAngle, AffectRandomValue, AffectCurve, AffectStatReader, AffectSum, AffectMul,
             AffectMin, AffectMax, AffectLuckyValue>("GameLogic.World.SystemGroups.Stats");
}
