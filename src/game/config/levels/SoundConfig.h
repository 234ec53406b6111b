#pragma once

#include <vector>

#include "infrastructure/audio/records/MusicData.h"

namespace GameLogic {

/// A level's playlist for the older music engine. What a level plays today is its `music` event.
struct SoundConfig final : Engine::Asset {
    bool overrideMusic = false;
    bool shuffleMusic = false;
    std::vector<Infrastructure::MusicData> musicPlayers;

    REFLECT(SoundConfig, (Engine::Asset), overrideMusic, shuffleMusic, musicPlayers)
};

}  // namespace GameLogic
