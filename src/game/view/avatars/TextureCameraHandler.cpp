/*
 * Lets images use a camera template without caring for its live copy. `SetTexture` makes the copy
 * when needed and sees that the late update is subscribed; the other calls only look the copy up.
 * Once a release leaves the copy without textures, it is destroyed.
 */
#include "game/view/avatars/TextureCameraHandler.h"

#include "generic/events/EngineEventHandler.h"
#include "generic/pools/TemplateExt.h"

using namespace Engine;
using namespace Generic;

namespace GameLogic::TextureCameraHandler {

namespace {

void Update() {
    for (TextureCamera* camera : TemplateExt::GetInstancesEnumerator<TextureCamera>()) {
        // Redraws every live copy, whichever template it came from; empty entries are skipped.
        if (camera) camera->UpdateTextures();
    }
}

}  // namespace

void SetTexture(const TextureCamera& cameraTemplate, RawImage& image) {
    Subscription& updates = Static<Subscription, TextureCamera>();
    // Subscribing only when there is no subscription keeps `Update` from running several times in
    // one late update.
    if (!updates) updates = EngineEventHandler::LateUpdateEvent().SubscribeScoped(&Update);
    TemplateExt::GetSingleInstance(cameraTemplate).SetTexture(image);
}

void ReleaseTexture(const TextureCamera& cameraTemplate, const RawImage& image) {
    TextureCamera* camera = TemplateExt::FindSingleInstance(cameraTemplate);
    if (!camera) return;
    camera->ReleaseTexture(image);
    // Textures taken directly through `GetTexture` count too, so the copy stays until those users
    // have released theirs.
    if (!camera->HasAnyTextures()) TemplateExt::DestroySingleInstance(cameraTemplate);
}

bool HasTexture(const TextureCamera& cameraTemplate, const RawImage& image) {
    // This asks without creating: no copy means that no image can have a texture from it.
    const TextureCamera* camera = TemplateExt::FindSingleInstance(cameraTemplate);
    return camera && camera->HasTexture(image);
}

void PauseTexture(const TextureCamera& cameraTemplate, const RawImage& image) {
    if (TextureCamera* camera = TemplateExt::FindSingleInstance(cameraTemplate)) camera->PauseTexture(image);
}

void ResumeTexture(const TextureCamera& cameraTemplate, const RawImage& image) {
    if (TextureCamera* camera = TemplateExt::FindSingleInstance(cameraTemplate)) camera->ResumeTexture(image);
}

}  // namespace GameLogic::TextureCameraHandler
