#include "infrastructure/content/RegisterTypes.h"

#include "engine/assets/RegisterTypes.h"
#include "infrastructure/content/ContentAsset.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterContentTypes() {
    Engine::RegisterAssetsTypes();
    TypeModule("Infrastructure").Add<ContentDatabaseAsset, GenericDatabaseAsset>("Infrastructure.Content");
}

}  // namespace Infrastructure
