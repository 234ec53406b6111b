/*
 * Connects the image to the template's texture on enabling, and releases it on disabling.
 */
#include "game/legacy_ui/base/helpers/AvatarImageHelper.h"

#include "game/view/avatars/TextureCameraHandler.h"

namespace Generic {

void AvatarImageHelper::OnEnable() {
    // Kept because avatarTemplate may change while this is enabled, and the release must name the
    // template that was set.
    _shownTemplate = avatarTemplate;
    if (!_shownTemplate) return;
    GameLogic::TextureCameraHandler::SetTexture(*_shownTemplate, *avatarImage);
    avatarImage->SetEnabled(true);
}

void AvatarImageHelper::OnDisable() {
    if (!avatarImage) return;
    avatarImage->SetEnabled(false);
    if (_shownTemplate) GameLogic::TextureCameraHandler::ReleaseTexture(*_shownTemplate, *avatarImage);
}

}  // namespace Generic
