/*
 * Checks the helpers that put localized texts and loaded sprites into widgets, and the detector
 * that tells taps inside given rects from those outside. The sprite tests hold loads back and
 * finish or fail them by hand, which lets them choose the order of arrival and then count how
 * often an asset is still in use. The label test switches the language to see which labels are
 * still followed.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/localization/LocKeys.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/assigners/UIBaseRectTapDetector.h"
#include "infrastructure/ui/assigners/UISpriteAssigner.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* ARROW = "ui/controls/Arrow";
constexpr const char* CHECK = "ui/controls/Check";

class AssignersTest : public testing::Test, protected WidgetStage {
protected:
    Label& NewLabel() { return *Build(R"({"Label": {}})").GetComponent<Label>(); }

    int Usages(const std::string& key) {
        // Steps two frames before counting, so that releases still under way can finish. A call
        // therefore also moves the engine on.
        engine.StepFrames(2);
        return assets->Usages(key);
    }

    // The WidgetStage base is complete before these members are initialized, so they may build
    // widgets here. The sprite assigner takes the spinner and has to be declared after it.
    Image& image = *Build(R"({"Image": {}})").GetComponent<Image>();
    std::shared_ptr<UISpinner> spinner = Make<UISpinner>(R"({"UISpinnerLayout": {}})");
    UISpriteAssigner sprites{spinner};
    const AssetReferenceEntry<Sprite> arrow{ARROW};
    const AssetReferenceEntry<Sprite> check{CHECK};
};

}  // namespace

TEST_F(AssignersTest, EachLiveLabelFollowsTheLanguageWithItsLatestText) {
    UITextLocalizationAssigner texts;
    Label& freed = NewLabel();
    Label& rebound = NewLabel();
    Label& tagged = NewLabel();
    Label& destroyed = NewLabel();
    texts.SetText(&freed, LocKeys::BUTTON_INFO);
    texts.SetText(&rebound, LocKeys::BUTTON_SWAP);
    texts.SetText(&destroyed, LocKeys::BUTTON_SWAP);
    texts.SetText(&tagged, LocKeys::LABEL_REWARD_DAY, LocTags::NUBMER, 1);
    // Clearing leaves the shown text alone but ends the following: this label still reads Info
    // after the switch to Russian.
    texts.TryCancelOrClear(&freed);
    texts.SetText(&rebound, LocKeys::BUTTON_BUY);
    // Changes the number without giving the key again, and the new value has to survive the
    // language switch too.
    texts.UpdateTag(&tagged, LocTags::NUBMER, 2);
    // The object goes away during the step below. The language switch must then pass over its
    // label without logging anything.
    Destroy(destroyed.GetSceneObject());
    engine.Step();
    EXPECT_THAT(ui.Texts(), ElementsAre("Info", "Buy", "Day 2"));

    Localization::SetLanguage("Русский", false, false);
    engine.Step();
    EXPECT_THAT(ui.Texts(), ElementsAre("Info", "Купить", "День 2"));
    EXPECT_THAT(log.Entries(), IsEmpty());

    texts.SetText(nullptr, LocKeys::BUTTON_BUY);
    EXPECT_THAT(log.Errors(), ElementsAre("[UITextLocalizationAssigner] Placeholder is null!"));
}

TEST_F(AssignersTest, ASupersededSpriteIsNeverPlaced) {
    engine.HoldLoads();
    sprites.SetSprite(&image, arrow);
    sprites.SetSprite(&image, check);
    // The same sprite is asked for twice, yet it may count as one usage in the end.
    sprites.SetSprite(&image, check);
    EXPECT_TRUE(spinner->Active());

    engine.FinishLoad(CHECK);
    // The superseded arrow arrives last, and must be released instead of replacing the check.
    engine.FinishLoad(ARROW);
    EXPECT_EQ(Usages(ARROW), 0);
    EXPECT_EQ(Usages(CHECK), 1);
    EXPECT_EQ(image.GetSprite()->AssetKey(), CHECK);
    EXPECT_FALSE(spinner->Active());

    sprites.SetSprite(&image, arrow);
    // Disposing during a load stops the spinner and gives up both usages, even if the load
    // finishes later. The image keeps the sprite it had.
    sprites.Dispose();
    engine.FinishLoad(ARROW);
    EXPECT_EQ(Usages(ARROW) + Usages(CHECK), 0);
    EXPECT_EQ(image.GetSprite()->AssetKey(), CHECK);
    EXPECT_FALSE(spinner->Active());
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(AssignersTest, AFailedLoadStopsTheSpinnerAndADestroyedImageLetsGo) {
    engine.HoldLoads();
    sprites.SetSprite(&image, arrow);
    engine.FailLoad(ARROW);
    engine.Step();
    EXPECT_FALSE(spinner->Active());
    // A failed load costs exactly one logged error.
    EXPECT_THAT(log.Errors(), SizeIs(1));

    DestroyImmediate(image.GetSceneObject());
    // An assignment to another image after the first is gone must work, with nothing left holding
    // the arrow.
    sprites.SetSprite(Build(R"({"Image": {}})").GetComponent<Image>(), check);
    EXPECT_EQ(Usages(ARROW), 0);
}

TEST_F(AssignersTest, ATapIsInsideOnlyOnAnActiveRect) {
    struct Reader final : IInputReader {
        bool Holding() const override { return false; }
    } reader;
    RectTransform& menu = RectTransform::Of(Build(R"({"RectTransform": {"size": 100}})"));
    // The center of the menu in screen coordinates, so a tap there is certainly inside.
    const Vec2 onMenu = menu.LocalToScreen(Vec2(0));
    std::string heard;
    UIBaseRectTapDetector detector(&reader, {menu}, [&] { heard += "out "; }, [&] { heard += "in "; });

    reader.Tapped.Invoke({TouchPhase::Began, onMenu});
    reader.Tapped.Invoke({TouchPhase::Moved, onMenu});
    reader.Tapped.Invoke({TouchPhase::Began, Vec2(1)});
    menu.GetSceneObject().SetActive(false);
    reader.Tapped.Invoke({TouchPhase::Began, onMenu});
    detector.Dispose();
    reader.Tapped.Invoke({TouchPhase::Began, onMenu});
    // The first tap gives in. The Moved phase is ignored, (1, 1) lies outside, and the same point
    // as before counts as outside once the menu is inactive. After Dispose nothing is heard.
    EXPECT_EQ(heard, "in out out ");
}
