/*
 * Keeps an icon's count up to date from what the player owns or what the run has collected.
 * Enabling reads the count and subscribes to its source; disabling drops the subscriptions.
 */
#include "game/legacy_ui/resources/CountIconHelper.h"

#include "engine/localization/Translations.h"
#include "game/legacy_ui/resources/ProgressQueries.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/LocationLevelsGameModel.h"

using namespace GameMeta;

namespace GameUI {

void CountIconHelper::Show(const Engine::Sprite* iconSprite, int count) {
    _count = count;
    icon->SetSprite(iconSprite);
    UpdateText();
    GetSceneObject().SetActive(true);
}

void CountIconHelper::OnEnable() {
    // Subscribed even without a resource, since a count given by `Show` must also be rewritten
    // when the language changes. `_count` keeps it for that.
    _subscriptions += Engine::Translations::Localized().Subscribe(this, &CountIconHelper::UpdateText);
    if (!resourceConfig) return;

    icon->SetSprite(resourceConfig->icon);
    UpdateCount();
    const Action update(this, &CountIconHelper::UpdateCount);
    _subscriptions += showCollectedResources ? GameModelHandler::SubscribeCollectedResourceListUpdatedCallback(update)
                                             : GameModelHandler::SubscribeResourceListUpdatedCallback(update);
}

int CountIconHelper::ReadCount() const {
    if (!showCollectedResources) return ProgressQueries::OwnedCount(resourceConfig->resourceIndex);

    const auto* run = ProgressQueries::ActiveLevel();
    const int* collected = run ? run->CollectedResources.Find(resourceConfig->GetResourceId()) : nullptr;
    // 0 without a run, and for a resource that the run has no entry for.
    return collected ? *collected : 0;
}

void CountIconHelper::UpdateCount() {
    _count = ReadCount();
    UpdateText();
}

}  // namespace GameUI
