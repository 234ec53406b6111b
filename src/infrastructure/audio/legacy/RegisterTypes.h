#pragma once

namespace Infrastructure {

void RegisterLegacyAudioTypes();

}  // namespace Infrastructure
