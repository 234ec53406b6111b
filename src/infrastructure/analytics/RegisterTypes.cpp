/*
 * Registers the content types and then the analytics database, so that both are known to
 * reflection under their names.
 */
#include "infrastructure/analytics/RegisterTypes.h"

#include "infrastructure/analytics/AnalyticsSettings.h"
#include "infrastructure/content/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterAnalyticsTypes() {
    RegisterContentTypes();
    TypeModule("Infrastructure").Add<AnalyticsDatabase>("Infrastructure.Analytics");
}

}  // namespace Infrastructure
