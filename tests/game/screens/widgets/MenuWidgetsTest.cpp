/*
 * Shows menu widgets one at a time on a UI stage and reads back what a player would see: texts,
 * colours, active objects and button state. Most tests build a widget, bind it to a layout
 * included from the game's own UI content, and call Show with a small set of arguments. The player
 * starts with 100 coins, and AddCoins changes that sum through a game event, so a test can see
 * whether a widget already on screen keeps up. Expected numbers follow from that sum and from the
 * sample settings.
 */
#include <gmock/gmock.h>

#include "game/client/SquadService.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/widgets/CharacterDetailsWidget.h"
#include "game/screens/widgets/EnoughResourceWidget.h"
#include "game/screens/widgets/GameIndicatorWidget.h"
#include "game/screens/widgets/LabeledIconWidget.h"
#include "game/screens/widgets/PlayerResourceGroupWidget.h"
#include "game/screens/widgets/RegisterTypes.h"
#include "game/screens/widgets/StatWidget.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/audio/triggers/RegisterTypes.h"
#include "interop/events/InventoryEvents.h"
#include "support/holder/RecordedEvents.h"
#include "support/meta_settings/SampleMetaSettings.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Game;
using namespace GameMeta;
using namespace GameUI;
using Corvantis::EnumMask;
using Corvantis::ServiceLocator;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A new player under the sample settings, with 100 coins. Ann's second level costs 60 of them.
class MenuWidgets : public testing::Test, protected WidgetStage {
protected:
    // The values double as indexes into CharacterService, from ANN at 0 to DEE at 3, so their
    // order must match the characters in the sample.
    enum Character { ANN, BOB, CID, DEE };

    // Types are registered before a test builds a layout from JSON that names them. The event
    // handler and the stat config exist before the game starts, and the last step gives that start
    // a frame to take effect before the test body runs.
    MenuWidgets() {
        RegisterMenuWidgetTypes();
        Infrastructure::RegisterAudioTriggerTypes();
        Generic::EngineEventHandler::Initialize();
        ServiceLocator<GameLogic::StatInfoConfig>::Create();
        sample.StartGame();
        engine.Step();
    }

    // The widget is created without its layout, which is then looked up in the freshly built scene
    // by the widget's own LayoutType. The name goes into the JSON unescaped, so it must be a bare
    // content name such as Price.
    template <class T>
    std::shared_ptr<T> MakeShared(const std::string& name) {
        const auto widget = Make<T>();
        const SceneObject& root = Build(R"({"children": {"Part": {"include": "ui/menu/shared/)" + name + R"("}}})");
        widget->SetupLayout(root.GetComponentInChildren<typename T::LayoutType>());
        return widget;
    }

    static const CharacterClientModel& CharacterOf(Character index) {
        return ServiceLocator<CharacterService>::Get()[index];
    }
    static const ResourceConfig& Coins() { return SampleMetaSettings::Get<ResourceConfig>("Coins"); }

    // A negative count takes coins away. The step after the event gives widgets on screen a frame
    // to respond before the test reads them. A failed assertion leaves only this helper, and the
    // calling test runs on.
    void AddCoins(int count) {
        ASSERT_TRUE(GameModelHandler::SendEvent(
            Ostrevan::ChangeResourceEvent(Coins().GetResourceId(), count, Ostrevan::EventPriority::Passive)));
        engine.Step();
    }

    RecordedEvents sent;
    // Takes the engine that comes with the WidgetStage base, so it is ready before the constructor
    // body starts the game.
    SampleMetaSettings sample{engine};
};

TEST_F(MenuWidgets, TheCurrencyBarFollowsTheInventoryAndKeepsItsOrder) {
    const auto bar = MakeShared<PlayerResourceGroupWidget>("CurrencyBar");
    bar->Show(EnumMask<ResourceType>::All);
    AddCoins(-30);
    EXPECT_THAT(ui.Texts(), ElementsAre("70", "0"));

    // The coins change while the bar is hidden, so Show has to read the current amount afresh: 70
    // + 5 = 75.
    bar->Hide();
    AddCoins(5);
    bar->Show(EnumMask<ResourceType>::All);
    EXPECT_THAT(ui.Texts(), ElementsAre("75", "0"));

    // A narrower mask must drop the coins shown a moment ago, and an empty one must leave no text
    // behind.
    bar->Show(ResourceType::Material);
    EXPECT_THAT(ui.Texts(), ElementsAre("0"));
    bar->Show({});
    EXPECT_THAT(ui.Texts(), IsEmpty());
}

TEST_F(MenuWidgets, APriceIsRedWhileItCannotBePaid) {
    const auto price = MakeShared<EnoughResourceWidget>("Price");
    // Any colour other than opaque white counts as red here.
    const auto isRed = [&] { return price->Layout().resource->label->GetColor() != Color(1, 1, 1, 1); };

    // With 100 coins held, a cost of 100 is just affordable and 101 is one too many. A cost of 0
    // is expected to be red as well.
    for (const auto& [cost, red] : {std::pair{100, false}, {0, true}, {101, true}}) {
        price->Show({&Coins(), cost});
        EXPECT_EQ(isRed(), red) << cost;
    }
    // The price of 101 is still on show, so the 101st coin has to recolour it without another
    // Show.
    AddCoins(1);
    EXPECT_FALSE(isRed());
}

TEST_F(MenuWidgets, AMarkerIsOnWhileThereIsSomethingToDo) {
    const auto marker = MakeShared<GameIndicatorWidget>("Marker");
    const auto isOn = [&] { return marker->Layout().GetSceneObject().ActiveSelf(); };

    marker->Show({});
    EXPECT_FALSE(isOn());

    marker->Show(GameIndicatorType::FreeSquadSlotAndHaveFreeCharacter);
    EXPECT_TRUE(isOn());
    auto& squad = ServiceLocator<SquadService>::Get();
    // Filling slot 2 ends the state that lit the marker. No engine step follows, so the marker has
    // to react to the squad change at once.
    squad.Apply(squad[2], CharacterOf(CID));
    EXPECT_FALSE(isOn());

    marker->Show(GameIndicatorType::SpellUpgrade);
    EXPECT_TRUE(isOn());
    // This leaves 50 coins, below the 60 that Ann's next level costs.
    AddCoins(-50);
    EXPECT_FALSE(isOn()) << "the coins went on something else";
}

TEST_F(MenuWidgets, AStatShowsItsChangeInColour) {
    // Passed to Show by address, so it is kept alive for the whole test.
    const GameLogic::StatInfoElement info{.statLocalizationId = {"attention"}};
    const auto stat = MakeShared<StatWidget>("StatRow");

    // 1.256 is rounded to two decimals, and the change gets a label of its own in brackets.
    stat->Show({.info = &info, .value = 1.256f, .delta = -0.5f});
    EXPECT_THAT(ui.Texts(), ElementsAre("Attention", "1.26", "(-0.5)"));
    // Texts() gave the change without its colour markup, so the raw label text is searched for the
    // colour.
    EXPECT_THAT(stat->Layout().delta->GetText(), testing::HasSubstr("FF7A7A"));
    stat->Show({.info = &info, .value = 100});
    EXPECT_THAT(ui.Texts(), ElementsAre("Attention", "100"));

    // Without a label for the change, the widget has to append it to the value, giving "100
    // (+20)".
    stat->Layout().delta = nullptr;
    stat->Show({.info = &info, .value = 100, .delta = 20});
    EXPECT_THAT(ui.Texts(), ElementsAre("Attention", "100 (+20)"));
}

TEST_F(MenuWidgets, ALabeledIconFallsBackOnWhatWasAuthored) {
    const auto reward = MakeShared<LabeledIconWidget>("LabeledIcon");
    const Image& icon = *reward->Layout().icon;
    const Sprite* authored = icon.GetSprite();
    const Infrastructure::AssetReferenceEntry<> gems("icons/resources/Gems");

    // Both sources are given for the picture and for the text: the asset reference must win over
    // the sprite, and the localized text over the plain label. The icon is compared only after 0.2
    // seconds have run.
    reward->Show({.iconReference = &gems, .icon = authored, .labelLocArgs = "attention", .label = "x3"});
    engine.Run(0.2f);
    EXPECT_NE(icon.GetSprite(), authored);
    EXPECT_THAT(ui.Texts(), ElementsAre("Attention"));

    // An empty Show must undo the earlier one: the authored sprite returns and the label is
    // cleared.
    reward->Show({});
    EXPECT_EQ(icon.GetSprite(), authored);
    EXPECT_EQ(reward->Layout().label->GetText(), "");
}

// Clicks come at 0, 0.2 and 0.4 seconds. The second is refused and the third passes, so the
// waiting time counts from the last click that passed; a refused click does not extend it.
TEST_F(MenuWidgets, ADoubleClickCountsOnce) {
    DoubleClickGuard guard;
    EXPECT_TRUE(guard.TryPass());
    engine.Run(0.2f);
    EXPECT_FALSE(guard.TryPass());
    engine.Run(0.2f);
    EXPECT_TRUE(guard.TryPass());
}

TEST_F(MenuWidgets, DetailsOfferOnlyTheLevelsThatCanBeBought) {
    // Limits the stat rows to Health, so the numbers expected below can be worked out. The layout
    // refers to this config by the name Rows.
    engine.WriteContent("Rows.json", R"({"$type": "StatShowInfoConfig", "statsToShow": {"elements": {"Health": {}}}})");
    const auto details = Make<CharacterDetailsWidget>(R"({
        "CharacterDetailsWidgetLayout": {"character": "#Card", "statsScroll": "#Stats", "statsShowInfo": "Rows",
                                         "upgrade": "#Buy", "resourcesForUpgrade": "#Costs"},
        "Column": {},
        "children": {"Card": {"include": "ui/menu/shared/CharacterCard"},
                     "Stats": {"include": "ui/menu/shared/StatGrid", "Rect": {"height": 200}},
                     "Costs": {"include": "ui/menu/shared/Costs"},
                     "Buy": {"include": "ui/common/widgets/LabeledButton"}}})");
    const CharacterWidgetLayout& card = *details->Layout().character;
    const auto show = [&](Character character) {
        details->Show({&CharacterOf(character)});
        engine.Run(0.5f);
    };

    // Ann has 101 health, gains 2 with the next level and pays 60 for it, which the 100 coins
    // cover.
    show(ANN);
    EXPECT_THAT(ui.Texts(), testing::IsSupersetOf({"101", "(+2)", "60"}));
    EXPECT_TRUE(card.upgradeMarker->ActiveSelf());
    EXPECT_EQ(card.levelProgressBar->image->FillAmount(), 1) << "this level takes no experience";

    // Buying turns 101 + 2 into 103 and brings Ann to level 2. The button stays in place but is
    // disabled, unlike for the characters below, where it cannot be found at all.
    ui.Click("Buy");
    EXPECT_THAT(ui.Texts(), testing::IsSupersetOf({"2", "103"}));
    EXPECT_FALSE(card.upgradeMarker->ActiveSelf());
    EXPECT_FALSE(details->Layout().upgrade->button->Interactable()) << "the next takes experience";

    // Neither can be upgraded, for different reasons that the card must tell apart: Bob is in the
    // squad and drawn in colour, Dee is outside it and grey.
    for (const Character character : {BOB, DEE}) {
        show(character);
        EXPECT_EQ(ui.TryFind("Buy"), nullptr);
        EXPECT_EQ(ui.TryFind("Costs"), nullptr);
        EXPECT_EQ(card.portrait->Greyscale(), character == DEE);
        EXPECT_EQ(card.squadMarker->ActiveSelf(), character == BOB);
    }
}

}  // namespace
