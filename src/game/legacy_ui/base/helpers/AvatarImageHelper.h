#pragma once

#include "game/view/avatars/TextureCamera.h"

namespace Generic {

/// Has an image show a live model for as long as it is enabled.
class AvatarImageHelper final : public Engine::Component {
public:
    Engine::Handle<Engine::RawImage> avatarImage;
    /// Read when it is enabled.
    Engine::Handle<GameLogic::TextureCamera> avatarTemplate;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Handle<GameLogic::TextureCamera> _shownTemplate;

    REFLECT(AvatarImageHelper, (Engine::Component), avatarImage, avatarTemplate)
};

}  // namespace Generic
