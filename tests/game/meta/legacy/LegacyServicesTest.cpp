/*
 * Checks the older lookup services against the current model and the sample settings. The fixture
 * installs a model that it also keeps, so a test can change it directly or send an event through a
 * service, and then ask the service again. The lookups answer with -1 or null where nothing is
 * found, and the indicators are expected to follow each change at once.
 */
#include <gmock/gmock.h>

#include "game/meta/legacy/LegacyCharacterService.h"
#include "game/meta/legacy/LegacySpellService.h"
#include "game/meta/legacy/MetaGame_InventoryManager.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/SpellEvents.h"
#include "support/saves/SampleSettings.h"

using namespace GameMeta;
using namespace Ostrevan;
using Corvantis::ServiceLocator;

namespace {

struct LegacyServicesTest : testing::Test {
    SampleSettings settings;
    std::shared_ptr<GameModel> model;
    const LegacyCharacterService& characters = ServiceLocator<LegacyCharacterService>::Get();
    const LegacySpellService& spells = ServiceLocator<LegacySpellService>::Get();

    LegacyServicesTest() {
        const GameModelConfig& rules = *settings.root.gameModelConfig;
        // The rules are initialized before the indexes are set up from them and the model is
        // created, and the model is installed last, when it is complete.
        rules.Initialize();
        settings.root.SetupIndexes(rules);
        model = std::make_shared<GameModel>(rules.Create());
        GameModelHandler::SetupModel(model);
    }
};

TEST_F(LegacyServicesTest, CharactersAreFoundBySlotIndexAndId) {
    PlayerCharacterConfig novice;
    PlayerCharacterConfig veteran;
    auto& upgrades = settings.characterLines[1].upgradeLine.upgrades;
    upgrades.resize(3);
    upgrades[0].overrideConfig = &novice;
    upgrades[1].overrideConfig = &veteran;

    EXPECT_EQ(characters.GetMetaConfig_BySlotIndex(1, 0), &novice);
    // Level 2 has no config of its own, so the nearest one below it, that of level 1, is used.
    EXPECT_EQ(characters.GetMetaConfig_BySlotIndex(1, 2), &veteran);
    EXPECT_EQ(characters.GetMetaConfig_BySlotIndex(2, 1), nullptr) << "an empty slot";
    EXPECT_EQ(characters.GetMetaConfig_ById(999, 1), nullptr);
    EXPECT_EQ(characters.GetMetaUpgradeLine_ByIndex(2), &settings.characterLines[2]);

    EXPECT_EQ(characters.GetSlotIndex_ByIndex(1), 1);
    EXPECT_EQ(characters.GetSlotIndex_ByIndex(2), -1);
    // Slot 2 is empty and holds -1, so a search for -1 finds that slot, while character 2, which
    // is in no slot, gives -1.
    EXPECT_EQ(characters.GetSlotIndex_ByIndex(-1), 2);
    EXPECT_EQ(characters.GetLevel_ByIndex(-1), -1);
}

TEST_F(LegacyServicesTest, TheSquadsIndicatorsFollowTheModel) {
    EXPECT_FALSE(characters.HasCharacterToUpgrade());
    model->CharactersGameModel.ProgressLine->Values[1].Experience = 10;
    // Copied after the experience is set, to show that asking for the indicator leaves the model
    // as it was.
    const GameModel before = *model;
    EXPECT_TRUE(characters.HasCharacterToUpgrade());
    EXPECT_EQ(*model, before);

    EXPECT_FALSE(characters.CanSelectNewCharacter());
    ASSERT_TRUE(characters.SendEvent(UpgradeCharacterEvent(2, 1)));
    EXPECT_TRUE(characters.CanSelectNewCharacter());
    // Takes away the last slot, the empty one, so character 2 can no longer be put anywhere.
    model->CharactersGameModel.Selection->SelectedIndexes.pop_back();
    EXPECT_FALSE(characters.CanSelectNewCharacter()) << "no free slot";
}

TEST_F(LegacyServicesTest, TheDecksIndicatorsCountOnlyTheSquad) {
    EXPECT_EQ(spells.DeckLength(), 4);
    EXPECT_TRUE(spells.IsDefaultForAnyCharacter(0));
    EXPECT_FALSE(spells.IsDefaultForAnyCharacter(2));
    // A search for spell -1 gives -1, unlike the one for character -1, which gives the empty slot.
    EXPECT_EQ(spells.GetSlotIndex(-1, 0), -1);

    ASSERT_TRUE(spells.SendEvent(SetSpellSelectionEvent(0, 3, 0)));
    EXPECT_TRUE(spells.HasSpellToAdd());
    ASSERT_TRUE(spells.SendEvent(SetSpellSelectionEvent(1, 4, 0)));
    EXPECT_FALSE(spells.HasSpellToAdd()) << "the others are locked, or the squad's own";
    EXPECT_EQ(spells.GetSlotIndex(4, 0), 1);
    EXPECT_EQ(spells.GetFirstEmptySlot(0), -1);
    // Character 0 has no empty slot left after the two events, so the search goes on to character
    // 1.
    EXPECT_EQ(spells.GetAnyFirstEmptySlot().characterModelIndex, 1);

    EXPECT_TRUE(spells.HasSpellToUpgrade());
    // With 80 coins less the upgrade cannot be paid for, so the indicator depends on the inventory
    // as well as on the spells.
    ASSERT_TRUE(spells.SendEvent(ChangeResourceEvent(SampleRules::COINS, -80, EventPriority::Passive)));
    EXPECT_FALSE(spells.HasSpellToUpgrade());
}

TEST_F(LegacyServicesTest, HardCurrencyCountsAsMinusOneUntilItIsConfigured) {
    const MetaGame_InventoryManager inventory;
    EXPECT_EQ(inventory.GetStatisticHardCurrencyCount(), -1);
    // The manager made before this line sees the change, so it looks the currency up at each call.
    // Until then -1 keeps "not configured" apart from a count of zero.
    settings.resources.statisticHardCurrency = &settings.currencies[0];
    EXPECT_EQ(inventory.GetStatisticHardCurrencyCount(), 100);
}

}  // namespace
