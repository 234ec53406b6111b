/*
 * Turns models, rules and events into JSON and back through `JsonExt`, and adds what a plain read
 * does not check: a blank model is refused, rules are tested against the registered settings, and
 * a model can be fitted to the rules in force. `MissingParts` works on the parsed text instead,
 * since a model once read no longer shows what its text left out.
 */
#include "game/meta/json/MetaJson.h"

#include <algorithm>

#include <fmt/format.h>

#include "corvantis/json/JsonExt.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "interop/rules/GameModelConfig.h"
#include "interop/rules/ModelFitting.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/Json.h"

namespace GameMeta::MetaJson {

using namespace Corvantis;
using namespace Ostrevan;

std::string Write(const GameModel& model) {
    return JsonExt::ToJson(model, SerializationType::Auto);
}

std::optional<GameModel> ReadModel(std::string_view json) {
    auto model = JsonExt::FromJson<std::optional<GameModel>>(json);
    // Unknown members are passed over, so any object at all would read as a blank model.
    if (model == GameModel{}) throw FormatException("The text is no game model.");
    // May be empty: an absent model does not equal a blank one, so it passes the check above,
    // while "{}" throws there.
    return model;
}

std::vector<std::string> MissingParts(std::string_view json) {
    const Json parsed = Json::Parse(json);
    std::vector<std::string> missing;
    if (!parsed.IsObject()) return missing;
    for (const FieldInfo& part : TypeOf<GameModel>().fields) {
        // Members are matched as a read matches them, whatever their case.
        const std::string key = Text::ToLower(part.key);
        const auto given = std::ranges::find_if(parsed.AsObject(), [&key](const Json::Member& member) {
            return Text::ToLower(member.first) == key && !member.second.IsNull();
        });
        if (given == parsed.AsObject().end()) missing.push_back(part.key);
    }
    return missing;
}

std::shared_ptr<const GameModelConfig> ReadRules(std::string_view json) {
    const auto rules = JsonExt::FromJson<std::shared_ptr<GameModelConfig>>(json);
    // Absent rules are returned as null without a check, so the settings need to be registered
    // only where there are rules.
    if (rules) ServiceLocator<const GameMetaSettingsConfig>::Require().CheckRules(*rules);
    return rules;
}

/// `ModelFitting` tells why each value that the rules cannot serve has to change.
void FitToRules(GameModel& model, std::string_view origin) {
    const auto rules = GameModelConfig::Current();
    // Comes first, so that the fitting sees the values that the update leaves. Its result does not
    // matter here, as the fitting runs either way.
    rules->TryUpdate(model);
    for (const std::string& change : ModelFitting::Fit(model, *rules)) {
        Log::Warning(fmt::format("The {} is fitted to the rules: {}", origin, change));
    }
}

std::string Write(const IGameModelChangeEvent& changeEvent) {
    return JsonExt::ToJson<IGameModelChangeEvent>(changeEvent, SerializationType::Auto);
}

std::unique_ptr<IGameModelChangeEvent> ReadEvent(std::string_view json) {
    // Read through the base type, so the type name in the text decides which event is made.
    return JsonExt::FromJson<std::unique_ptr<IGameModelChangeEvent>>(json);
}

}  // namespace GameMeta::MetaJson
