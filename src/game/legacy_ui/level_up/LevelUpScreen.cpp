/*
 * Offers the upgrades that gained levels have earned, one pick at a time, until no level-up is
 * pending or nothing is left to offer. A level-up or a finished pick leads to `TrySetupCards`,
 * which reads the pending count afresh and fills the cards. A clicked card has applied its upgrade
 * and lowered that count before `OnUpgradePicked` hears of it, and the pick then goes on to the
 * property screen or straight to the next offer. Actions given to `AfterChoice` wait until neither
 * screen is open, and the end of a battle drops them.
 */
#include "game/legacy_ui/level_up/LevelUpScreen.h"

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/QLog.h"
#include "corvantis/world/World.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/legacy_ui/resources/ProgressQueries.h"
#include "game/messages/Messages.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/model/LocationLevelsGameModel.h"
#include "interop/rules/LocationLevelsModelConfig.h"
#include "runtime/tasks/Scheduler.h"

using namespace Corvantis;
using namespace GameLogic;
using namespace Ostrevan;

namespace GameUI {

void LevelUpScreen::OnInitialize() {
    // The first battle may be ahead of the screens.
    OnLevelUp();
    _subscriptions += PlayerExperienceStatePart::PlayerLevelUpEvent().Subscribe(this, &LevelUpScreen::OnLevelUp);
    _subscriptions += refreshButton->OnClickEvent.Subscribe(this, &LevelUpScreen::OnRefreshClicked);
}

void LevelUpScreen::AfterChoice(Action action) {
    LevelUpScreen* screen = ServiceLocator<LevelUpScreen>::Instance();
    // Without the screen there is no choice to wait for, so the action runs at once.
    if (!screen) return action();
    Action afterTheTick{screen->Guard(), [screen, action = std::move(action)] { screen->RunAfterChoice(action); }};
    auto* runtime = ServiceLocator<GameRuntime>::Instance();
    // With no runtime there is no tick to wait out, and the check for an open choice is made
    // straight away.
    runtime ? runtime->RunOutsideUpdate(std::move(afterTheTick)) : afterTheTick();
}

void LevelUpScreen::OnLateInitialize() {
    auto& properties = ServiceLocator<SpellPropertyLevelUpScreen>::Require();
    // Null until now, which `IsChoosing` allows for.
    _properties = &properties;
    _subscriptions += properties.UpgradeSelected.Subscribe(this, &LevelUpScreen::OnPropertyPicked);
    _subscriptions += World::OnGameEndEvent().Subscribe(this, &LevelUpScreen::OnBattleEnded);
}

void LevelUpScreen::OnLevelUp() {
    // While the screen is open a further level-up needs nothing here: the pending count is read
    // again after the pick.
    if (!GetSceneObject().ActiveSelf() && TrySetupCards()) Show();
}

void LevelUpScreen::OnUpgradePicked(GameSpellCardInfo::Status status) {
    std::vector<UpgradePropertySelector> properties;
    if (!ServiceLocator<PlayerUpgradeStatePart>::Require().TrySetupUpgradeProperty(status, properties))
        return OfferNextOrHide();

    // Hiding comes first, because it asks the battle to resume soon and the property screen's
    // showing pauses it again. The other way round, the request to resume would come last.
    Hide();
    ServiceLocator<SpellPropertyLevelUpScreen>::Require().Show(properties);
}

// The property screen has hidden itself by now, so a further offer has to show this screen again,
// and with it the pause.
void LevelUpScreen::OnPropertyPicked(UpgradePropertySelector selector) {
    selector.Select();
    OfferNextOrHide();
}

void LevelUpScreen::OnRefreshClicked() {
    if (!GameMeta::GameModelHandler::SendEvent(RefreshSpellCardsEvent(EventPriority::Passive))) return;
    // The refresh has been accepted by this point. If no offer can be set up, the old cards stay
    // and the message is not sent.
    if (!TrySetupCards()) return QLog::LogError(this, "Failed to refresh spells");
    Messenger::Send(LevelUpSpellsRefreshedMessage{});
}

void LevelUpScreen::OnBattleEnded() {
    // Dropped before the screens hide: hiding them makes `IsChoosing` false, which is just what a
    // waiting action waits for.
    _afterChoice.Clear();
    // An offer left open would hold the next battle still, with cards that belong to this one.
    Hide();
    if (auto* properties = ServiceLocator<SpellPropertyLevelUpScreen>::Instance()) properties->Hide();
}

// Serves both ways in. After a plain pick the screen is still open, and the shield starts its
// moment again. After a property pick it is hidden, so the shield only remembers the call and
// rises when `Show` enables it.
void LevelUpScreen::OfferNextOrHide() {
    if (!TrySetupCards()) return Hide();
    // The next cards come under the finger that picked the last ones.
    if (shield) shield->Raise();
    Show();
}

// Both reasons to refuse are checked before any card is touched.
bool LevelUpScreen::TrySetupCards() {
    const int pending = PlayerExperienceStatePart::LevelUpAmount();
    auto* upgrades = ServiceLocator<PlayerUpgradeStatePart>::Instance();
    if (pending <= 0 || !upgrades) return false;

    const std::vector<UpgradeSelector> offers = upgrades->GetLevelUpUpgrades();
    if (offers.empty()) return false;

    upgradeCardAllocator.SetupLenght(
        CountOf(offers), [this](GameUpgradeInfo& card) { card.Initialize({this, &LevelUpScreen::OnUpgradePicked}); });
    for (int i = 0; i < CountOf(offers); ++i) upgradeCardAllocator[i].Show(offers[i]);

    // At level 5 with 2 picks pending this shows 5 - 2 + 1 = 4, and after the next pick 5 - 1 + 1
    // = 5.
    levelText->SetText(
        std::to_string(ServiceLocator<PlayerExperienceStatePart>::Require().CurrentLevel() - pending + 1));
    const ActiveLevel* run = ProgressQueries::ActiveLevel();
    refreshButton->ShowNextOf(LocationLevelsModelConfig::Current().refreshSpellsCosts,
                              run ? run->SpellCardsRefreshCount : NO_INDEX);
    return true;
}

// A pick that earns a property hides this screen while the choice goes on in the other, so both
// are asked.
bool LevelUpScreen::IsChoosing() const {
    return GetSceneObject().ActiveSelf() || (_properties && _properties->GetSceneObject().ActiveSelf());
}

void LevelUpScreen::RunAfterChoice(Action action) {
    // Checked here and not in `AfterChoice`, so that a screen opened late in the same tick still
    // holds the action back.
    if (!IsChoosing()) return action();
    _afterChoice.Run(RunOnceChosen(std::move(action)));
}

// The action is taken by value, since the coroutine lives on after its caller has returned.
Task<> LevelUpScreen::RunOnceChosen(Action action) {
    // Checked between frames, never inside a pick, which may pass from one screen to the other.
    co_await WaitWhile({this, &LevelUpScreen::IsChoosing});
    // Under the finger that made the last pick, whose second tap of a double tap may still be coming.
    OpeningShield::OpenAfterAPress(action);
}

}  // namespace GameUI
