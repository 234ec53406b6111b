#pragma once

// A level with all that it points to: what a file needs to make the field table of a type that refers to levels.

#include "engine/render/draw2d/Sprite.h"
#include "game/config/levels/InteractionObjectGeneratorConfig.h"
#include "game/config/levels/LevelConfig.h"
#include "game/config/levels/LocationConfig.h"
#include "game/config/levels/MobGeneratorConfig.h"
#include "game/config/levels/PlayerExperienceConfig.h"
#include "game/config/levels/SoundConfig.h"
