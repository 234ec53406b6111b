/*
 * Joins a test's pieces of JSON with a set of stock assets into one file, writes it through the
 * engine harness and loads its level back as a config. The pieces are spliced in as text and not
 * checked here, so each must be well-formed where it lands, with no comma at either end. The
 * assets refer to each other as "#Name" within that file.
 */
#include "support/battle/ArrangedLevel.h"

#include "engine/assets/Content.h"

namespace GameLogic {

namespace {

// Ends without a comma, because `AsMore` puts one before any assets that follow.
constexpr std::string_view COMMON_ASSETS = R"(
    "Ground": {"$type": "LocationConfig"},
    "Experience": {"$type": "PlayerExperienceConfig",
        "levels": [{"experienceToNextLevel": 10}, {"experienceToNextLevel": 20}, {"experienceToNextLevel": 30}]},
    "Post": {"$type": "MobCharacterConfig", "mobCharacterConfigData": {"experience": 1, "characterConfig": {"statsData":
        {"values": {"Health": 10, "Mass": 1, "ColliderScale": 1, "LinearDamping": 10, "CollisionDamage": 3}}}}},
    "Walker": {"$type": "MobCharacterConfig", "mobCharacterConfigData": {"experience": 2, "characterConfig": {"statsData":
        {"values": {"Health": 10, "Mass": 1, "ColliderScale": 1, "LinearDamping": 10, "MovementSpeed": 20, "RotationSpeed": 3}}}}})";

// An empty piece adds nothing, since a lone comma would break the JSON; `"a": 1` becomes `, "a":
// 1`.
std::string AsMore(const std::string& members) {
    return members.empty() ? "" : ", " + members;
}

}  // namespace

const LevelConfig& ArrangedLevel::Write(EngineHarness& engine, const std::string& name) const {
    // The bare ground is left out if the quoted key stands anywhere in `level`, even nested, so
    // that a test's own location is not given twice.
    const std::string ground = level.find("\"location\"") == std::string::npos ? R"(, "location": "#Ground")" : "";
    // `groups` and `objects` fill whole arrays, so they go in without `AsMore`, and empty ones
    // leave empty arrays.
    engine.WriteContent(
        "arranged/" + name + ".json",
        R"({"$assets": {"Level": {"$type": "LevelConfig", "levelData": {"playerExperienceConfig": "#Experience",
            "mobGeneratorConfig": "#Waves", "interactionObjectGeneratorConfig": "#Objects")" +
            ground + AsMore(level) + "}}," +
            R"("Waves": {"$type": "MobGeneratorConfig", "mobGenerationList": "#Groups")" + AsMore(waves) + "}," +
            R"("Groups": {"$type": "MobGenerationListConfig", "Rows": [)" + groups + "]}," +
            R"("Objects": {"$type": "InteractionObjectGeneratorConfig", "interactionObjects": [)" + objects + "]}," +
            std::string(COMMON_ASSETS) + AsMore(assets) + "}}");
    return Engine::Content::Load<LevelConfig>("arranged/" + name + "#Level");
}

}  // namespace GameLogic
