/*
 * Checks and sends the purchase of spell levels. The check and the command both ask
 * UpgradeErrorOf, so Upgrade throws for the same reasons that CanUpgrade reports. A command that
 * passes goes to the game model as an event, and Updated is raised only once that is accepted.
 */
#include "game/client/SpellService.h"

#include <algorithm>

#include "game/client/Verdict.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/SpellEvents.h"
#include "interop/rules/SpellsModelConfig.h"

using namespace GameMeta;
using namespace Ostrevan;

namespace Game {
namespace {

SpellService::UpgradeErrorCode UpgradeErrorOf(const SpellClientModel& model) {
    using enum SpellService::UpgradeErrorCode;
    if (model.Unavailable()) return Unavailable;
    // The first reason that holds is the one reported: a spell at its top level gives MaxLevel
    // even if it has no upgrade either.
    if (model.IsMaxLevel()) return MaxLevel;
    if (!model.IsPurchased()) return NotPurchased;
    return model.HasUpgrade() ? None : NotHasUpgrade;
}

}  // namespace

SpellService::SpellService()
    : _spells(CountOf(SpellsModelConfig::Current().progressLine.progressValueConfigs)),
      _setup(GameModelHandler::SubscribeSetupEvent({this, &SpellService::OnSetupEvent})) {}

bool SpellService::CanUpgrade(const SpellClientModel& model, UpgradeErrorCode* errorCode) const {
    return Internal::Report(UpgradeErrorOf(model), errorCode);
}

bool SpellService::Upgrade(const SpellClientModel& model) {
    Internal::Demand(UpgradeErrorOf(model), "Error on upgrade spell by index [ {0} ] (code: {1})", model.Index());
    // A refusal by the model comes back as false and raises no Updated.
    if (!GameModelHandler::SendEvent(PurchaseSpellLevelEvent(model.Index()))) return false;
    Updated.Invoke(model);
    return true;
}

void SpellService::OnSetupEvent() const {
    for (const SpellClientModel& spell : _spells) Updated.Invoke(spell);
}

bool SpellServiceExt::HaveAnyUpgrade(const SpellService& service) {
    return std::ranges::any_of(service.Spells(), [&](const auto& model) { return service.CanUpgrade(model); });
}

}  // namespace Game
