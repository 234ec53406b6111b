#pragma once

namespace Infrastructure {

void RegisterAudioTriggerTypes();

}  // namespace Infrastructure
