#pragma once

namespace Infrastructure {

void RegisterNotificationTypes();

}  // namespace Infrastructure
