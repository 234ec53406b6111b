/*
 * Registers the content types and then the database asset that holds the application's options,
 * under its reflected name.
 */
#include "infrastructure/app/RegisterTypes.h"

#include "infrastructure/app/AppOptions.h"
#include "infrastructure/content/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterAppManagementTypes() {
    RegisterContentTypes();
    TypeModule("Infrastructure").Add<ApplicationDatabaseAsset>("Game.App");
}

}  // namespace Infrastructure
