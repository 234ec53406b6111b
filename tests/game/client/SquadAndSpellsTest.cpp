/*
 * Exercises what a player does in the menus: buying levels for characters and spells, arranging
 * the squad and filling the spell decks. The four services work on one game model, so a change in
 * one shows in the others; above all, the decks follow the squad, because a deck belongs to the
 * character in a squad slot. The tests check three outcomes of a command: it succeeds and
 * announces the slots it touched, it returns false, or it throws with a code that names the
 * reason. Some tests then edit the model directly to reach states that the commands do not
 * produce.
 */
#include "ClientFixture.h"
#include "game/client/SpellDeckService.h"
#include "game/client/SquadServiceExt.h"
#include "interop/events/CharacterEvents.h"

using namespace Game;
using GameLogic::StatInfoData;
using GameLogic::StatType;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Indexes into the sample's characters. At the start ANN and BOB fill squad slots 0 and 1, CID is
// owned but free, DEE is not purchased and EVE is unavailable.
enum { ANN, BOB, CID, DEE, EVE };
// Indexes into the sample's spells. FIRE is ANN's own spell and ICE is BOB's, WIND and ROCK are
// free to place, STAR is not purchased and VOID is unavailable.
enum { FIRE, ICE, WIND, ROCK, STAR, VOID };
constexpr int NONE = -1;

// Takes characters and spells alike. An empty slot has a null model and reads as NONE.
int IndexOf(const ProgressClientModel* model) {
    return model ? model->Index() : NONE;
}

// The rows must contain the stat, since the result of the search is used without a check. The
// delta is what the next level would add.
std::pair<float, float> ValueAndDelta(const std::vector<StatInfoData>& rows, StatType statType) {
    const StatInfoData& row = *std::ranges::find(rows, statType, &StatInfoData::statType);
    return {row.value, row.delta};
}

/// The reason that a check gives, which must agree with its answer.
template <class Code>
Code ReasonOf(auto check) {
    Code code{};
    const bool isAllowed = check(&code);
    EXPECT_EQ(isAllowed, code == Code::None);
    return code;
}

class Menus : public ClientFixture {
protected:
    std::vector<int> Squad() const {
        std::vector<int> indexes;
        for (const auto& slot : squad.Slots()) indexes.push_back(IndexOf(slot.Character()));
        return indexes;
    }

    // Lists the character's own spell first and the chosen ones after it. The list is empty if
    // nobody stands at that squad position.
    std::vector<int> Deck(int position) const {
        std::vector<int> indexes;
        for (const auto& slot : decks.SquadSlotToDeckSlots()[position]) indexes.push_back(IndexOf(slot->Spell()));
        return indexes;
    }

    // Index 0 is the character's own spell, as in Deck(). The slot's own Index() runs one lower,
    // so DeckSlot(0, 0) reports -1 and DeckSlot(0, 1) reports 0.
    SpellDeckSlotClientModel& DeckSlot(int position, int index) const {
        return *decks.GetSlotBySquadSlot(squad[position], index);
    }

    CharacterService& characters = Get<CharacterService>();
    SquadService& squad = Get<SquadService>();
    SpellService& spells = Get<SpellService>();
    SpellDeckService& decks = Get<SpellDeckService>();
};

}  // namespace

TEST_F(Menus, BuyingACharacterLevel) {
    using enum CharacterService::UpgradeErrorCode;
    const auto reason = [&](int index) {
        return ReasonOf<CharacterService::UpgradeErrorCode>(
            [&](auto* code) { return CharacterServiceExt::CanUpgrade(characters, index, code); });
    };
    EXPECT_EQ(reason(EVE), Unvailable);
    EXPECT_EQ(reason(DEE), NotPurchased);
    EXPECT_EQ(reason(BOB), MaxLevel);
    EXPECT_THAT([&] { characters.Upgrade(characters[BOB]); },
                Fails("Error on upgrade character by index [ 1 ] (code: MaxLevel)"));
    EXPECT_EQ(characters[BOB].RequiredExperience(), 0);
    // Health is 101 at level 1, and level 2 would add 2.
    EXPECT_THAT(ValueAndDelta(characters[ANN].CollectStatsByCurrentLevel(), StatType::Health), Pair(101, 2));
    EXPECT_TRUE(CharacterServiceExt::HaveAnyUpgrade(characters));

    std::vector<int> updated;
    const auto listener = characters.Updated.Subscribe([&](const auto& model) { updated.push_back(model.Level()); });
    EXPECT_TRUE(characters.Upgrade(characters[ANN]));
    // The handler reads the level from the model it is given, so a 2 here shows that the model had
    // changed before the event was raised.
    EXPECT_THAT(updated, ElementsAre(2));
    // The level cost 60 of the 100 coins. What is left does not pay for ANN's next one, which
    // gives NotHasUpgrade below.
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(characters[ANN].RequiredExperience(), 10);
    EXPECT_EQ(reason(ANN), NotHasUpgrade);
    EXPECT_FALSE(CharacterServiceExt::HaveAnyUpgrade(characters));
}

TEST_F(Menus, BuyingASpellLevel) {
    using enum SpellService::UpgradeErrorCode;
    const auto reason = [&](int index) {
        return ReasonOf<SpellService::UpgradeErrorCode>(
            [&](auto* code) { return spells.CanUpgrade(spells[index], code); });
    };
    const auto damage = [&] {
        return ValueAndDelta(spells[FIRE].CollectStatsByCurrentLevel(characters[ANN]), StatType::SpellDamage_Clear);
    };
    EXPECT_EQ(reason(VOID), Unavailable);
    EXPECT_EQ(reason(STAR), NotPurchased);
    EXPECT_THAT(damage(), Pair(11, 2));
    EXPECT_TRUE(SpellServiceExt::HaveAnyUpgrade(spells));

    EXPECT_TRUE(spells.Upgrade(spells[FIRE]));
    EXPECT_EQ(reason(FIRE), MaxLevel);
    // The promised 2 has moved into the value, 11 + 2 = 13, and at the top level there is nothing
    // more to gain.
    EXPECT_THAT(damage(), Pair(13, 0));
    EXPECT_THROW(spells.Upgrade(spells[FIRE]), Exception);

    // Puts back the level but not the coins, so the purchase that succeeded above now fails on its
    // price alone.
    ChangeModel([](auto& model) { model.SpellsGameModel.ProgressLine->Values[FIRE].Level = 1; });
    EXPECT_EQ(reason(FIRE), NotHasUpgrade) << "40 coins are not enough";

    // Rules that shortened its line leave it above the top, where it is no longer at its highest level.
    ChangeModel([](auto& model) { model.SpellsGameModel.ProgressLine->Values[FIRE].Level = 3; });
    // Level 1 is asked for by number, so the stored 3 must not matter: the answer is the same 11
    // and 2 as at the start.
    EXPECT_THAT(ValueAndDelta(spells[FIRE].CollectStats(characters[ANN], 1), StatType::SpellDamage_Clear), Pair(11, 2));
}

TEST_F(Menus, ArrangingTheSquad) {
    std::vector<int> touched;
    const auto listener = squad.SlotUpdated.Subscribe([&](const auto& slot) { touched.push_back(slot.Index()); });

    // Slot 2 is empty. A swap may have an empty target, though not an empty source.
    EXPECT_TRUE(SquadServiceExt::Swap(squad, 0, 2));
    EXPECT_THAT(Squad(), ElementsAre(NONE, BOB, ANN));
    EXPECT_FALSE(SquadServiceExt::Apply(squad, 0, BOB)) << "passes the check, but the model refuses";
    EXPECT_TRUE(SquadServiceExt::HaveFreeSlotAndFreeCharacter(squad));
    EXPECT_TRUE(SquadServiceExt::Apply(squad, squad[0], CID));
    EXPECT_FALSE(SquadServiceExt::HaveFreeSlot(squad));
    // ANN already stands in slot 2, so this moves her: slot 2 is emptied, she takes slot 1, and
    // BOB leaves the squad.
    EXPECT_TRUE(SquadServiceExt::Replace(squad, 1, ANN));
    EXPECT_THAT(Squad(), ElementsAre(CID, ANN, NONE));
    // The swap gives 0 and 2, CID's entry gives 0, and the replacement gives 2 for the slot ANN
    // left before 1 for the one she took. The refused Apply() adds nothing.
    EXPECT_THAT(touched, ElementsAre(0, 2, 0, 2, 1));

    // Level 0 means not owned. Slot 2 is still free, but BOB was the only owned character outside
    // the squad.
    ChangeModel([](auto& model) { model.CharactersGameModel.ProgressLine->Values[BOB].Level = 0; });
    EXPECT_FALSE(SquadServiceExt::HaveFreeSlotAndFreeCharacter(squad)) << "all who are owned are in the squad";
}

TEST_F(Menus, SquadCommandsSayWhyTheyCannotRun) {
    // Leaves ANN alone in slot 0, so the cases below have an empty slot 1 and a last character who
    // may not be removed.
    ASSERT_TRUE(squad.Remove(squad[1]));
    const struct {
        std::function<void()> command;
        const char* message;
    } cases[] = {
        {[&] { squad.Apply(squad[1], characters[EVE]); },
         "Error on apply character by index [ 4 ] to slot by index [ 1 ] (code: Unavailable)"},
        {[&] { squad.Apply(squad[1], characters[DEE]); }, "(code: NotPurchased)"},
        {[&] { squad.Remove(squad[1]); }, "Error on remove character from slot by index [ 1 ] (code: EmptySlot)"},
        {[&] { squad.Remove(squad[0]); }, "(code: MinimumAmountNotEmptySlots)"},
        {[&] { squad.Swap(squad[1], squad[0]); }, "Error on swap slots from [ 1 ] to [ 0 ] (code: EmptySlot)"},
        {[&] { squad.Swap(squad[0], squad[0]); }, "(code: SameSlot)"},
        {[&] { squad.Replace(squad[0], characters[EVE]); },
         "Error on replace slot by index [ 0 ] with character [ 4 ] (code: Unavailable)"},
        {[&] { squad.Replace(squad[0], characters[DEE]); }, "(code: NotPurchased)"},
        {[&] { squad.Replace(squad[0], characters[ANN]); }, "(code: SameCharacter)"},
        {[&] { squad.Replace(squad[1], characters[ANN]); }, "(code: CannotRemoveUsedCharacter)"},
    };
    // The matcher calls the command itself. Each one throws, so the cases do not affect one
    // another and all start from the same squad.
    for (const auto& c : cases) EXPECT_THAT(c.command, Fails(c.message));
    // The one event is the Remove() at the top: a command that throws must do so before it sends
    // anything to the model.
    EXPECT_EQ(sent.all.size(), 1);
}

TEST_F(Menus, ArrangingDecks) {
    EXPECT_THAT(Deck(0), ElementsAre(FIRE, NONE, NONE));
    // No character stands in squad slot 2, so there are no deck slots at all, not even empty ones.
    EXPECT_THAT(Deck(2), ElementsAre());
    EXPECT_TRUE(decks.Apply(DeckSlot(0, 1), spells[WIND]));
    EXPECT_TRUE(SpellDeckServiceExt::HaveFreeSlotAndFreeSpell(decks));
    // Uses up the last free spell. ANN's deck still has an open slot, which is why the next two
    // checks differ.
    EXPECT_TRUE(decks.Apply(DeckSlot(1, 1), spells[ROCK]));
    EXPECT_TRUE(SpellDeckServiceExt::HaveFreeSlot(decks));
    EXPECT_FALSE(SpellDeckServiceExt::HaveFreeSlotAndFreeSpell(decks));
    // True counts the characters' own spells too. ANN has 3 slots and BOB 2, which makes 5, or 3
    // without FIRE and ICE. Four are filled, or 2 without those.
    EXPECT_THAT((std::array{decks.CalculateAllDeckSlots(true), decks.CalculateAllDeckSlots(false),
                            decks.CalculateUsedDeckSlots(true), decks.CalculateUsedDeckSlots(false)}),
                ElementsAre(5, 3, 4, 2));

    std::vector<std::pair<int, int>> changes;
    const auto listener = decks.SlotUpdated.Subscribe(
        [&](const auto& slot) { changes.emplace_back(slot.SquadSlot().Index(), IndexOf(slot.Spell())); });
    // ROCK is in BOB's deck, and a spell may be in one place only. It is taken out there first and
    // then placed with ANN, in that order of events.
    EXPECT_TRUE(decks.Replace(DeckSlot(0, 2), spells[ROCK]));
    EXPECT_THAT(changes, ElementsAre(Pair(1, NONE), Pair(0, ROCK)));

    const auto* first = &DeckSlot(0, 1);
    // ANN's deck is FIRE, WIND, ROCK before this, so ROCK moves from the third place to the
    // second.
    EXPECT_TRUE(decks.Remove(DeckSlot(0, 1)));
    EXPECT_THAT(Deck(0), ElementsAre(FIRE, ROCK, NONE)) << "the gap closes, as it does in the model";
    // The same slot object now holds another spell. A change within a deck must not replace its
    // slots, or a reference held by a caller would go stale.
    EXPECT_EQ(&DeckSlot(0, 1), first);
}

TEST_F(Menus, DeckCommandsSayWhyTheyCannotRun) {
    ASSERT_TRUE(decks.Apply(DeckSlot(0, 1), spells[WIND]));
    // The error messages number these -1, 0 and 1. Taking references is possible because the
    // failing commands below never rebuild the decks.
    auto &own = DeckSlot(0, 0), &filled = DeckSlot(0, 1), &empty = DeckSlot(0, 2);
    // Several cases break more than one rule and so fix the order of the checks. Apply() tests the
    // spell before the slot: STAR on a filled slot is NotPurchasedSpell, not BusySlot. Replace()
    // puts the character's own slot between the two: on that slot VOID is still Unavailable, but
    // STAR gives SlotByDefaultSpell.
    const struct {
        std::function<void()> command;
        const char* message;
    } cases[] = {
        {[&] { decks.Apply(filled, spells[VOID]); },
         "Error on apply spell by index [ 5 ] to slot by index [ 0 ] for character by index [ 0 ]. (code: Unvailable)"},
        {[&] { decks.Apply(filled, spells[STAR]); }, "(code: NotPurchasedSpell)"},
        {[&] { decks.Apply(filled, spells[ICE]); }, "(code: BusySlot)"},
        {[&] { decks.Apply(empty, spells[ICE]); }, "(code: UsedSpell)"},
        {[&] { decks.Remove(own); },
         "Error on remove spell from slot by index [ -1 ] for character by index [ 0 ]. (code: SlotByDefaultSpell)"},
        {[&] { decks.Replace(own, spells[VOID]); },
         "Error on replace spell from slot by index [ -1 ] for character by index [ 0 ]. (code: Unavailable)"},
        {[&] { decks.Replace(own, spells[STAR]); }, "(code: SlotByDefaultSpell)"},
        {[&] { decks.Replace(filled, spells[STAR]); }, "(code: NotPurchasedSpell)"},
        {[&] { decks.Replace(filled, spells[WIND]); }, "(code: SameSlot)"},
        {[&] { decks.Replace(filled, spells[ICE]); }, "(code: UsedSlotByDefaultSpell)"},
    };
    for (const auto& c : cases) EXPECT_THAT(c.command, Fails(c.message));
    EXPECT_EQ(sent.all.size(), 1);
}

TEST_F(Menus, AChangeOfTheSquadRebuildsEveryDeck) {
    // Kept across the rebuild on purpose, to be used once its character has left the squad.
    const auto held = decks.GetSlotBySquadSlot(squad[0], 1);
    int rebuilds = 0;
    const auto listener = decks.Updated.Subscribe([&] { ++rebuilds; });

    squad.Remove(squad[0]);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_THAT(Deck(0), ElementsAre());
    // Such a slot makes the command return false and not throw, unlike the refusals in
    // DeckCommandsSayWhyTheyCannotRun.
    EXPECT_FALSE(decks.Apply(*held, spells[WIND])) << "a slot from before has no character now";
}

TEST_F(Menus, AModelFromOtherRulesReadsAsLockedOrEmpty) {
    // Gives each list a different mismatch: an index that no character or spell has, a progress
    // line that ends before CID, and one with no entries.
    ChangeModel([](auto& model) {
        model.CharactersGameModel.Selection->SelectedIndexes = {BOB, 9};
        model.CharactersGameModel.ProgressLine->Values.resize(2);
        model.SpellsGameModel.ProgressLine->Values.clear();
        model.SpellsGameModel.CharactersSpellsSelection->GetValue(BOB).SelectedSpellModelIndexes = {9};
    });
    // The unknown index 9 and the missing third entry both read as an empty slot.
    EXPECT_THAT(Squad(), ElementsAre(BOB, NONE, NONE));
    // BOB's own ICE stays in place although the spells have no progress left, and the unknown
    // spell 9 leaves its slot empty.
    EXPECT_THAT(Deck(0), ElementsAre(ICE, NONE));
    EXPECT_FALSE(characters[CID].IsPurchased());
    EXPECT_FALSE(SpellServiceExt::HaveAnyUpgrade(spells));
}
