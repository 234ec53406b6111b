/*
 * Checks the order in which popups appear and what becomes of them after closing: reuse, disposal
 * and release of their template. The fixture registers a Note popup whose record is a number,
 * shows notes through a dispatcher and collects the numbers in the order they were shown. Tests
 * queue or force notes, close them by click or request, and compare that order or the identity of
 * reused objects.
 */
#include <gmock/gmock.h>

#include "infrastructure/ui/popups/RegisterTypes.h"
#include "infrastructure/ui/popups/UIPopup.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"
#include "support/panels/PanelStage.h"

namespace {

using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;

struct Note final : UIPopup<UIBasePopupLayout, int> {
    Action onShow;
    Action onCloseClicked;

    std::string GetEntryId() const override { return "Note"; }
    // The hook is cleared before it runs, so it fires once even when the popup is reused, and one
    // that it sets meanwhile survives.
    void OnShow(int&) override { std::exchange(onShow, {}).TryInvoke(); }
    void OnCloseClicked() override {
        onCloseClicked.TryInvoke();
        RequestClose();
    }
};

class PopupsTest : public testing::Test, public PanelStage {
protected:
    PopupsTest() {
        RegisterUIPopupsTypes();
        AddEntry("UIPopupAsset", "Note", R"("UIBasePopupLayout": {"close": "#Close"})",
                 R"("automationMode": "Preload, AutoDestroy", "autoDestroyDelayMs": 3000)");
        Start();
        manager = std::make_shared<UIPopupManager>();
        popups.emplace(manager);
        popups->Showed.Add([this](IPopup& popup) { shown.push_back(std::any_cast<int>(popup.GetArgs())); });
    }

    // Every test also has to end with the template given back and no error logged.
    void TearDown() override {
        manager->Dispose();
        Settle();
        EXPECT_FALSE(HoldsTemplate("Note"));
        EXPECT_THAT(log.Errors(), IsEmpty());
    }

    std::shared_ptr<Note> Show(int number, bool force = false) {
        return popups->Show<Note>(force ? PopupShow::Forced : PopupShow::Queued, number);
    }

    void CloseAll() {
        // Settling first lets the popup that is opening finish before it is closed; the loop ends
        // when there is none left to hide.
        do Settle();
        while (popups->TryHideCurrent());
    }

    std::shared_ptr<UIPopupManager> manager;
    std::optional<UIPopupsDispatcher> popups;
    std::vector<int> shown;
};

TEST_F(PopupsTest, TakeTurnsAndOnlyTwoAreKeptForReuse) {
    const std::array notes{Show(1), Show(2), Show(3)};
    Settle();
    // IsShow already holds for a popup that is still waiting, though it is not active.
    EXPECT_TRUE(popups->IsShow(*notes[1]));
    EXPECT_FALSE(notes[1]->Active());

    ui.Click("[Canvas] Popups/[Popup] Note/Container/Close");
    EXPECT_TRUE(notes[0]->Visible() && notes[1]->Active()) << "the next opens while the last closes";
    EXPECT_FALSE(popups->IsShow(*notes[0]));
    CloseAll();

    EXPECT_THAT(shown, ElementsAre(1, 2, 3));
    EXPECT_TRUE(notes[2]->IsDisposed());
    // The pool gives popups back in the order they closed; the third found it full and was
    // disposed.
    EXPECT_EQ(Show(4), notes[0]);
    EXPECT_EQ(Show(5), notes[1]);
}

TEST_F(PopupsTest, RisesAndSinksAndThenGivesItsTemplateBack) {
    const auto note = Show(1);
    ASSERT_TRUE(engine.RunUntil([&] { return note->Visible(); }));
    const auto y = [&] { return note->Layout().container->AnchoredPosition().y; };
    EXPECT_LT(y(), -60);
    engine.Run(0.3f);
    EXPECT_GT(y(), 0) << "overshoots";

    CloseAll();
    EXPECT_EQ(y(), -200);
    EXPECT_TRUE(HoldsTemplate("Note"));
    // The template outlives its last popup by the autoDestroyDelayMs of 3000 set in the entry.
    engine.Run(3);
    EXPECT_FALSE(HoldsTemplate("Note"));
}

TEST_F(PopupsTest, OnePushedAsideComesBackFirstWithItsRecordEvenWhileStillClosing) {
    Show(1);
    Show(2);
    Settle();
    // Forcing 3 pushes 1 aside. When 3 is hidden 0.1 s later, 1 has to return ahead of 2, and with
    // its own record.
    Show(3, /*force=*/true);
    engine.Run(0.1f);
    popups->TryHideCurrent();
    CloseAll();

    EXPECT_THAT(shown, ElementsAre(1, 3, 1, 2));
}

TEST_F(PopupsTest, OneThatReplacesItselfInItsClickOrGivesUpWaitingIsNotShownAgain) {
    const auto note = Show(1);
    const std::array waiting{Show(8), Show(9)};
    // Forcing 2 pushes the clicked popup aside, which alone would bring it back later. The close
    // request that follows this hook must cancel that return.
    note->onCloseClicked = [&] {
        Show(2, /*force=*/true);
        // These fill the pool, so that the clicked popup is disposed inside its click.
        for (const auto& other : waiting) other->RequestClose();
    };
    Settle();

    ui.Click("Close");
    EXPECT_TRUE(note->IsDisposed());
    CloseAll();
    EXPECT_THAT(shown, ElementsAre(1, 2));
}

TEST_F(PopupsTest, ASecondCloseRequestDoesNotPoolItTwice) {
    const auto note = Show(1);
    Settle();
    note->RequestClose();
    engine.Run(0.1f);
    note->RequestClose();
    EXPECT_NE(Show(2), note) << "it is still closing";
    Settle();

    EXPECT_EQ(Show(3), note);
    // Had the second request pooled it again, the same object would be handed out here while
    // already in use for 3.
    EXPECT_NE(Show(4), note);
}

TEST_F(PopupsTest, ARequestFromTheOpeningHookOfAReusedOneWaitsItsTurn) {
    const auto note = Show(1);
    CloseAll();
    // A pooled popup opens within Show itself, so this hook asks for 3 in the middle of an
    // opening; 3 has to wait until 2 closes.
    note->onShow = [this] { Show(3); };
    Show(2);
    EXPECT_THAT(shown, ElementsAre(1, 2));

    CloseAll();
    EXPECT_THAT(shown, ElementsAre(1, 2, 3));
}

TEST_F(PopupsTest, ANumberIsTheRecordOfOneThatWaitsItsTurn) {
    Show(1);
    // The bare 2 has to arrive as the record, not as the way to show the popup.
    popups->Show<Note>(2);
    CloseAll();
    EXPECT_THAT(shown, ElementsAre(1, 2));
}

TEST_F(PopupsTest, AWrongRecordThrowsWhenItsTurnComesAndHoldsNobodyUp) {
    Show(1);
    // A record of the wrong type is accepted here and checked when the popup's turn comes, so the
    // exception leaves the call that hides 1. The queue must still move on to 3.
    popups->Show<Note>(std::string("two"));

    EXPECT_THAT([&] { popups->TryHideCurrent(); },
                testing::ThrowsMessage<Exception>(testing::StrEq("Passed null args (int) to popup of type: [Note]")));
    Show(3);
    EXPECT_THAT(shown, ElementsAre(1, 3));
}

TEST_F(PopupsTest, DisposingTheManagerDisposesEveryPopup) {
    const auto closing = Show(1);
    const auto loading = Show(2);
    const auto waiting = Show(3);
    const auto idle = Show(4);
    Settle();
    idle->RequestClose();
    closing->RequestClose();

    // Disposal meets popups in different states, one of them closed before it was ever shown.
    // TearDown disposes the manager again, so a second call has to be harmless.
    manager->Dispose();
    for (const auto& note : {closing, loading, waiting, idle}) EXPECT_TRUE(note->IsDisposed());
}

}  // namespace
