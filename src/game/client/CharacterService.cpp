/*
 * Checks and carries out character upgrades, and tells listeners about them. One function works
 * out the reason for a refusal, and both the question and the command use it, so they cannot
 * disagree. The purchase itself is an event sent to the game model, and `Updated` follows only if
 * that is accepted.
 */
#include "game/client/CharacterService.h"

#include <algorithm>

#include "game/client/Verdict.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/CharacterEvents.h"
#include "interop/rules/CharactersModelConfig.h"

using namespace GameMeta;
using namespace Ostrevan;

namespace Game {
namespace {

// The first obstacle found is the one reported. The maximum level is checked before the purchase
// is tried, so a finished character is not reported as short of something.
CharacterService::UpgradeErrorCode UpgradeErrorOf(const CharacterClientModel& model) {
    using enum CharacterService::UpgradeErrorCode;
    if (model.Unavailable()) return Unvailable;
    if (!model.IsPurchased()) return NotPurchased;
    if (model.IsMaxLevel()) return MaxLevel;
    return model.HasUpgrade() ? None : NotHasUpgrade;
}

}  // namespace

// The list is sized by the rules in force now and is built before the subscription, so the handler
// finds it complete.
CharacterService::CharacterService()
    : _characters(CountOf(CharactersModelConfig::Current().progressLine.progressValueConfigs)),
      _setup(GameModelHandler::SubscribeSetupEvent({this, &CharacterService::OnSetupEvent})) {}

bool CharacterService::CanUpgrade(const CharacterClientModel& model, UpgradeErrorCode* errorCode) const {
    return Internal::Report(UpgradeErrorOf(model), errorCode);
}

bool CharacterService::Upgrade(const CharacterClientModel& model) {
    Internal::Demand(UpgradeErrorOf(model), "Error on upgrade character by index [ {0} ] (code: {1})", model.Index());
    if (!GameModelHandler::SendEvent(PurchaseCharacterLevelEvent(model.Index()))) return false;
    // The client model reads its progress from the game model, so handlers already see the new
    // level here.
    Updated.Invoke(model);
    return true;
}

// A new model may differ for any character, so all are announced without comparing.
void CharacterService::OnSetupEvent() const {
    for (const CharacterClientModel& character : _characters) Updated.Invoke(character);
}

// Stops at the first character that can be upgraded; an empty list gives false.
bool CharacterServiceExt::HaveAnyUpgrade(const CharacterService& service) {
    return std::ranges::any_of(service.Characters(), [&](const auto& model) { return service.CanUpgrade(model); });
}

}  // namespace Game
