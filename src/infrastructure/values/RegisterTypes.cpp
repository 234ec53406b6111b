/*
 * Registers the value database with reflection, after the engine's asset types; the
 * `ValueEntry<T>` types are not registered here.
 */
#include "infrastructure/values/RegisterTypes.h"

#include "engine/assets/RegisterTypes.h"
#include "infrastructure/values/ValueEntry.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterValueManagementTypes() {
    Engine::RegisterAssetsTypes();
    TypeModule("Infrastructure").Add<ValueEntryDatabase>("ValueManagement.Assets");
}

}  // namespace Infrastructure
