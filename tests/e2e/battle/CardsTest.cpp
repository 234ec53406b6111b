/*
 * Opens the character cards and panels inside a paused battle and checks their buttons, events and
 * marks against the player's model. SetUp arranges that model once, and the tests then change it
 * through the panels, through resource events or by replacing it whole. Panels are instantiated
 * from their templates into the open UI, so the usual searches and clicks by name reach them.
 * Contexts stand for a character or a spell by its index and show later changes of the model.
 */
#include "e2e/battle/BattleTest.h"
#include "engine/assets/Template.h"
#include "engine/scene/Instantiate.h"
#include "game/legacy_ui/cards/ChangeIndicatorHelper.h"
#include "game/legacy_ui/cards/CharacterInfoPanels.h"
#include "game/legacy_ui/cards/SpellCardInfoContext.h"
#include "game/legacy_ui/resources/LevelPanels.h"
#include "game/meta/legacy/LegacyCharacterService.h"
#include "game/view/avatars/TextureCamera.h"
#include "game/view/avatars/TextureCameraHandler.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameUI;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Indexes into the model's ProgressLine values, which the card contexts take as well, so they
// depend on the order of the characters there.
constexpr int ILVANE = 0;
constexpr int BRANNOC = 1;
constexpr int SORREL = 2;
constexpr int ODRUN = 3;

constexpr int BOLT = 0;
constexpr int METEOR = 5;
constexpr int ORBIT = 6;

class Cards : public BattleTest {
protected:
    /// Ilvane and Brannoc are in the squad, Sorrel waits, and Odrun is locked.
    void SetUp() override {
        // A running battle comes first, since the model that is copied and changed below exists
        // after the launch. The coins are set last, so that their event reaches the new model.
        StartFighting();
        UI().Click("Pause");
        ReplaceModel([](Ostrevan::GameModel& model) {
            model.LocationLevelsGameModel.ActiveLevel.reset();
            model.CharactersGameModel.ProgressLine->Values[SORREL].Level = 1;
            model.CharactersGameModel.ProgressLine->Values[ILVANE].Experience = 100000;
        });
        SetOwned("Coins", 1000);
    }

    template <class T>
    T& Open(const std::string& name) {
        // The panel becomes a child of the UI's frame, and the reference is to that copy, not to
        // the template.
        return Instantiate(Require(Content::Load<Template>("ui/battle/cards/" + name).Root().GetComponent<T>()),
                           &UI().Find("Frame").GetTransform());
    }

    /// Those that cannot be used are in brackets.
    [[nodiscard]] std::vector<std::string> Buttons() const {
        std::vector<std::string> names;
        // Inactive children are left out, so the list is what a player sees, in its order on the
        // panel. A child with no ButtonHelper gets brackets too.
        for (const RectTransform* child : UI().Find<RectTransform>("Actions").ActiveChildren()) {
            const auto* button = child->GetComponent<Generic::ButtonHelper>();
            names.push_back(button && button->Interactable() ? child->Name() : "(" + child->Name() + ")");
        }
        return names;
    }
};

TEST_F(Cards, APanelOffersWhatCanBeDoneWithTheCharacter) {
    auto& panel = Open<CharacterShortInfoPanel>("CharacterShortInfo");
    // Ilvane stands in slot 0 and Brannoc in slot 1, while slot 2 is empty. With slot 0 selected,
    // the one who stands there can be removed, the other squad member swapped and an outsider put
    // in as a replacement. An empty slot offers Apply, which stays disabled for the locked Odrun.
    const struct {
        int character;
        int selectedSlot;
        std::vector<std::string> buttons;
    } cases[] = {
        {ILVANE, 0, {"Remove", "Upgrade"}},        {BRANNOC, 0, {"Swap", "Info"}},
        {SORREL, 0, {"Replace", "Info"}},          {SORREL, 2, {"Apply", "Info"}},
        {ODRUN, 2, {"(Apply)", "(Lock)", "Info"}},
    };
    for (const auto& c : cases) {
        // The slot is selected before the update, as the buttons depend on both.
        ServiceLocator<GameMeta::LegacyCharacterService>::Get().SetSelectedSlotIndex(c.selectedSlot);
        panel.UpdateContext(CharacterCardInfoContext(c.character));
        EXPECT_THAT(Buttons(), ElementsAreArray(c.buttons)) << c.character;
    }
    EXPECT_TRUE(Shows("LockedPortrait"));
    Pictures("short_info");

    std::vector<std::string> events;
    panel.ApplyCardEvent.Add([&](CharacterCardInfoContext) { events.emplace_back("applied"); });
    panel.UpdateCardEvent.Add([&](CharacterCardInfoContext) { events.emplace_back("updated"); });
    panel.ReplaceCardEvent_Failed.Add([&](CharacterCardInfoContext) { events.emplace_back("refused"); });
    panel.ShowInfoEvent.Add([&](CharacterCardInfoContext) { events.emplace_back("info"); });
    // The panel still shows Odrun from the last case, so the replacement is refused.
    panel.ReplaceCard();
    panel.UpdateContext(CharacterCardInfoContext(SORREL));
    // Slot 2 is still selected, which is why Sorrel ends up third in the slots checked below.
    UI().Click("Apply");
    panel.UpdateContext(CharacterCardInfoContext(ILVANE));
    UI().Click("Actions/Upgrade");
    EXPECT_THAT(events, ElementsAre("refused", "applied", "updated", "info"));
    EXPECT_THAT(Model().CharactersGameModel.Slots(), ElementsAre(ILVANE, BRANNOC, SORREL, -1));
    // The short panel's Upgrade button leads to the info and sells nothing, so the level is still
    // 1.
    EXPECT_EQ(panel.Context().CurrentLevel(), 1);
}

TEST_F(Cards, TheFullPanelSellsLevelsUpToTheLast) {
    auto& panel = Open<CharacterFullInfoPanel>("CharacterFullInfo");
    // Before its first character the panel has nothing to translate.
    Translations::SetLanguage("Русский", false);
    panel.UpdateContext(CharacterCardInfoContext(ILVANE));
    Pictures("full_info");
    EXPECT_TRUE(Shows("Stat/Change"));
    // The experience and the coins from SetUp pay for this step from level 1 to 2.
    UI().Click("Actions/Upgrade");
    EXPECT_EQ(panel.Context().CurrentLevel(), 2);

    const int last = panel.Context().MaxLevel();
    ReplaceModel(
        [last](Ostrevan::GameModel& model) { model.CharactersGameModel.ProgressLine->Values[ILVANE].Level = last; });
    // Given its own context again, the panel draws itself anew from the replaced model. With no
    // level left to buy, the changes and prices go and the upgrade button is disabled.
    panel.UpdateContext(panel.Context());
    EXPECT_THAT(Buttons(), ElementsAre("Remove", "(MaxUpgrade)"));
    for (const char* gone : {"Stat/Change", "Currencies", "Materials", "Level/LevelUp"})
        EXPECT_FALSE(Shows(gone)) << gone;
}

TEST_F(Cards, ACardWithoutAPortraitHoldsOneAvatarAtATime) {
    auto& card = Open<CharacterCardHelper>("Character");
    // Without a portrait the card falls back on the avatar, which a camera renders to a texture.
    card.portraitIcon = nullptr;
    const auto isBound = [&card](const std::string& name) {
        // Looks up the camera by the avatar's template and asks whether its texture is bound to
        // this card's image.
        const auto* camera =
            Content::Load<Template>("views/avatars/" + name).Root().GetComponent<GameLogic::TextureCamera>();
        return GameLogic::TextureCameraHandler::HasTexture(*camera, *card.avatarImage);
    };

    card.Show(CharacterCardInfoContext(ILVANE));
    EXPECT_TRUE(isBound("Ilvane"));
    card.Hide();
    card.Show(CharacterCardInfoContext(ODRUN));
    // Ilvane's binding has to be gone once the card is hidden and shown for another, or the two
    // cameras would share one image.
    EXPECT_FALSE(isBound("Ilvane"));
    EXPECT_TRUE(isBound("Odrun"));
    EXPECT_TRUE(Shows("AvatarCover"));

    // Slot 3 is empty, so the context stands for no character, and showing it turns the card off.
    const auto nobody = CharacterCardInfoContext::FromSlotIndex(3);
    card.Show(nobody);
    EXPECT_FALSE(card.GetSceneObject().ActiveSelf());
    EXPECT_EQ(nobody.MaxLevel() + nobody.RequiredExperience(), 0);
    EXPECT_FALSE(nobody.IsPurchaseLocked());
}

TEST_F(Cards, ASpellGoesToTheHighlightedDeckSlot) {
    struct Deck final : ISpellDeck {
        std::optional<Slot> slot;
        [[nodiscard]] std::optional<Slot> HighlightedSlot() const override { return slot; }
    };
    const SpellCardInfoContext bolt(BOLT);
    const SpellCardInfoContext meteor(METEOR);
    const SpellCardInfoContext orbit(ORBIT);
    EXPECT_TRUE(bolt.IsCardSelected() && !bolt.CanBeRemoved()) << "a character's own spell";
    // All three calls run, because each of them has to return false for the next to be reached.
    EXPECT_FALSE(meteor.CanReplace() || meteor.ApplyCard() || meteor.ReplaceCard()) << "no deck is shown";

    const auto deck = std::make_shared<Deck>();
    ServiceLocator<ISpellDeck>::Register(deck);
    // A slot is a spell and the index of its character. With -1 for the character there is nobody
    // to give the spell to.
    deck->slot = {bolt, -1};
    EXPECT_FALSE(meteor.ApplyCard());
    deck->slot = {SpellCardInfoContext(-1), BRANNOC};
    EXPECT_TRUE(meteor.ApplyCard());
    EXPECT_EQ(meteor.AttachedToCharacterModelIndex(), BRANNOC);

    // Orbit takes Meteor's place with Brannoc, so Meteor is no longer selected.
    deck->slot = {meteor, BRANNOC};
    EXPECT_TRUE(orbit.CanReplace() && orbit.ReplaceCard());
    EXPECT_EQ(orbit.SlotIndex(), 0);
    EXPECT_FALSE(meteor.IsCardSelected());
    EXPECT_TRUE(orbit.RemoveCard());
    EXPECT_FALSE(orbit.IsAttachedToCharacter());
}

TEST_F(Cards, MarksAndLevelPanelsFollowTheProgress) {
    // Loaded inactive and switched on afterwards, so the helpers start when the whole tree is in
    // place.
    SceneObject& panels = UI().Load(R"({"Rect": {}, "active": false,
        "OnOffHighlightHelper": {},
        "ChangeIndicatorHelper": {"type": "CharacterUpgrade", "highlights": ["#"]},
        "CurrentLevelResourcePanelHelper": {"resourceAllocator": {"contentRoot": "#", "contentTemplate": "#Drop"}},
        "children": {"Drop": {"Image": {}}}})");
    panels.SetActive(true);
    const auto& mark = *panels.GetComponent<Generic::OnOffHighlightHelper>();
    // With 1000 coins and Ilvane's experience an upgrade can be bought. Taking the coins away
    // turns the mark off without the panel being opened again.
    EXPECT_TRUE(mark.IsOn());
    SetOwned("Coins", 0);
    Run(0.1f);
    EXPECT_FALSE(mark.IsOn());

    const auto& drops = panels.GetComponent<CurrentLevelResourcePanelHelper>()->resourceAllocator;
    ASSERT_EQ(drops.Length(), 1);
    EXPECT_EQ(drops[0].GetSprite(), Content::Load<GameMeta::ResourceConfig>("meta/resources/Coins").icon);
}

}  // namespace
