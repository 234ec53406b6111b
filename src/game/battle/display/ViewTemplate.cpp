#include "game/battle/display/ViewTemplate.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"

Engine::SceneObject& GameLogic::ViewTemplate::Load() const {
    return Engine::Content::Load<Engine::Template>(key).Root();
}

void Runtime::Serializer<GameLogic::ViewTemplate>::Read(GameLogic::ViewTemplate& view, const Json& json,
                                                        JsonReader& reader) {
    view.key = json.IsNull() ? std::string() : json.AsString();
    // Checked now, though loaded only when shown: a battle must not be where a missing view comes to light.
    if (view) view.key = Engine::CheckedAssetKey(view.key, reader);
}
