#pragma once

namespace Infrastructure {

void RegisterCameraTypes();

}  // namespace Infrastructure
