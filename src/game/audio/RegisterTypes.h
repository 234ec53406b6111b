#pragma once

namespace Game {

void RegisterAudioPlayerTypes();

}  // namespace Game
