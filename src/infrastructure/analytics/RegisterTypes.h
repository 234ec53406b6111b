#pragma once

namespace Infrastructure {

void RegisterAnalyticsTypes();

}  // namespace Infrastructure
