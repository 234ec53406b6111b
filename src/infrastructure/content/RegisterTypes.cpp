/*
 * Registers the content database asset types with reflection, in the "Infrastructure" module under
 * "Infrastructure.Content", once the engine's asset types are registered.
 */
#include "infrastructure/content/RegisterTypes.h"

#include "engine/assets/RegisterTypes.h"
#include "infrastructure/content/UIDatabaseAssets.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterContentTypes() {
    Engine::RegisterAssetsTypes();
    TypeModule("Infrastructure")
        .Add<ContentDatabaseAsset, GenericDatabaseAsset, UIDatabaseAsset, GameUIDatabaseAsset>(
            "Infrastructure.Content");
}

}  // namespace Infrastructure
