#pragma once

namespace Infrastructure {

void RegisterAudioServiceTypes();

}  // namespace Infrastructure
