/*
 * Registers the tag settings asset for reflection, after the engine's scene types.
 */
#include "generic/tags/RegisterTypes.h"

#include "engine/scene/RegisterTypes.h"
#include "generic/tags/TagsSettings.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterTagsTypes() {
    Engine::RegisterSceneTypes();
    TypeModule("Game").Add<TagsSettings>("Generic.Tags");
}

}  // namespace Generic
