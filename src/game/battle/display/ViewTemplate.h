#pragma once

#include <string>

#include "runtime/reflection/Serializer.h"

namespace Engine {
class SceneObject;
}

namespace GameLogic {

/// Names the template that shows something; in content, its whole key. The template is loaded only when it is first
/// shown, so a battle without views never reads it and needs none of its component types; reading fails at once
/// for a key that no asset has.
struct ViewTemplate {
    /// Empty for no view.
    std::string key;

    explicit operator bool() const { return !key.empty(); }

    /// The template's root, to copy. Throws when there is no such template.
    [[nodiscard]] Engine::SceneObject& Load() const;

    bool operator==(const ViewTemplate&) const = default;
};

}  // namespace GameLogic

template <>
struct Runtime::Serializer<GameLogic::ViewTemplate> {
    static void Read(GameLogic::ViewTemplate& view, const Json& json, JsonReader& reader);
    static Json Write(const GameLogic::ViewTemplate& view, JsonWriter&) { return view.key; }
};
