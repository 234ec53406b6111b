#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "runtime/core/Convert.h"

namespace GameUI {

/// Gives an image the scenery of a level.
struct LevelPicture final : Engine::Component {
    Engine::Handle<Engine::Image> image;
    /// In the order of the map. They repeat if there are more levels.
    std::vector<const Engine::Sprite*> sprites;

    void Show(int levelIndex) const {
        if (!sprites.empty()) image->SetSprite(At(sprites, levelIndex % CountOf(sprites)));
    }

    REFLECT(LevelPicture, (Engine::Component), image, sprites)
};

}  // namespace GameUI
