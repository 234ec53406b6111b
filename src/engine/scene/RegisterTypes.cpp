/*
 * Enters the asset, component and transform types in the reflection module named "Engine".
 */
#include "engine/scene/RegisterTypes.h"

#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterSceneTypes() {
    TypeModule("Engine").Add<Asset, Component, Transform>("Engine");
}

}  // namespace Engine
