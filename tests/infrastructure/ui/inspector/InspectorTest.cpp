/*
 * Exercises an inspector that copies a template, puts the copy before a camera and shows that
 * camera's texture in the UI. The fixture stores two templates and a camera entry; its Show asks
 * for a template by reference and steps the engine so that the load can go through. The tests then
 * follow what the inspector holds or gives back: copy, camera, template usages and spinner.
 */
#include <gmock/gmock.h>

#include "corvantis/services/ServiceLocator.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/input/DesktopInputReader.h"
#include "infrastructure/ui/inspector/RegisterTypes.h"
#include "infrastructure/ui/inspector/UIObjectInspector.h"
#include "support/render/OffscreenDisplay.h"
#include "support/widgets/WidgetStage.h"

using namespace Engine;
using namespace Infrastructure;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* LAYOUT = R"({"RectTransform": {"size": 200}, "UIObjectInspectorLayout": {"spinner": "#Spinner"},
    "children": {"Picture": {"RawImage": {}}, "Spinner": {"UISpinnerLayout": {}}}})";

class InspectorTest : public testing::Test, protected WidgetStage {
protected:
    InspectorTest() {
        RegisterUIInspectorTypes();
        Generic::EngineEventHandler::Initialize();
        Corvantis::ServiceLocator<IInputReader>::Create<DesktopInputReader>();
        // Knight holds nothing but a world-space canvas, which its copy must have switched off;
        // Mage has a red capsule, which the screenshot test looks for.
        engine.WriteContent("Knight.template.json", R"({"children": {"Bar": {"Canvas": {"mode": "World"}}}})");
        engine.WriteContent("Mage.template.json", R"({"children": {"Body": {"position": [0, 1, 0],
            "MeshRenderer": {"mesh": "Capsule", "color": "#FF0000", "material": {"shader": "Unlit"}}}}})");
        InstallEntries(
            R"([{"$type": "CameraEntryAsset", "entry": {"id": "UIObjectInspection", "value": {"fov": 40}}}])");
        inspector = Make<UIObjectInspector>(LAYOUT);
    }

    void Show(const IAssetReferenceEntry& reference) {
        inspector->Show({.reference = &reference, .entry = UIObjectInspectorEntry::Default()});
        engine.StepFrames(3);
    }

    bool IsSpinning() const { return inspector->Layout().spinner->IsActiveAndEnabled(); }

    // Runs 0.6 s before counting, so that delayed releases are included; a call therefore also
    // moves time on.
    int Usages() {
        engine.Run(0.6f);
        return assets->Usages("Knight") + assets->Usages("Mage");
    }

    // Show passes on the address of a reference. Declared ahead of the inspector, these two are
    // destroyed after it, so the addresses stay valid.
    const ComponentReferenceEntry<> knight{"Knight"};
    const ComponentReferenceEntry<> mage{"Mage"};
    std::shared_ptr<UIObjectInspector> inspector;
};

}  // namespace

TEST_F(InspectorTest, ShowsACopyToAPooledCameraAndGivesBothBack) {
    Show(knight);
    const Handle<SceneObject> copy = inspector->Target();
    const Camera& camera = *copy->GetComponentInParent<Camera>();
    EXPECT_NEAR(glm::distance(copy->GetTransform().Position(), Vec3(100, 98.83f, 4)), 0, 1e-4f);
    EXPECT_TRUE(camera.IsActiveAndEnabled() && camera.cullingMask.Contains(copy->Layer()));
    EXPECT_EQ(Layers::LayerToName(copy->Layer()), "UI_Avatar");
    EXPECT_EQ(inspector->Layout().image->GetTexture(), camera.targetTexture);
    EXPECT_FALSE(copy->GetTransform().Find("Bar")->GetSceneObject().ActiveSelf());

    // Disposal destroys the copy, which empties the handle, but merely switches the camera off.
    // The reference to it stays good, and the next inspector gets the same camera.
    inspector->Dispose();
    EXPECT_EQ(Usages(), 0);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(camera.IsActiveAndEnabled());

    inspector = Make<UIObjectInspector>(LAYOUT);
    Show(mage);
    EXPECT_EQ(inspector->Target()->GetComponentInParent<Camera>(), &camera);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(InspectorTest, OnlyTheLatestShowCountsAndTheSpinnerAlwaysStops) {
    // Loads now wait until the test ends them, which lets Mage arrive before the earlier Knight.
    // The late Knight must be let go, so the one usage left is Mage's.
    engine.HoldLoads();
    Show(knight);
    Show(mage);
    EXPECT_TRUE(IsSpinning());
    engine.FinishLoad("Mage");
    engine.FinishLoad("Knight");
    EXPECT_EQ(Usages(), 1);
    EXPECT_EQ(inspector->Target()->Name(), "Mage(Clone)");
    EXPECT_FALSE(IsSpinning());

    // Hiding outdates a pending request as well: the template that arrives afterwards is released
    // and no copy appears.
    Show(knight);
    inspector->Hide();
    engine.FinishLoad("Knight");
    EXPECT_EQ(Usages(), 0);
    EXPECT_EQ(inspector->Target(), nullptr);
    EXPECT_THAT(Camera::All(), IsEmpty());

    Show(knight);
    // A failed load has to stop the spinner too, and it logs the single error expected below.
    engine.FailLoad("Knight");
    EXPECT_EQ(Usages(), 0);
    EXPECT_FALSE(IsSpinning());
    EXPECT_THAT(log.Errors(), SizeIs(1));
}

TEST_F(InspectorTest, ASwipeThatBeginsOnItTurnsTheObjectUntilItSwingsBack) {
    Show(knight);
    const auto yaw = [this] { return inspector->Target()->GetTransform().EulerAngles().y; };
    // This drag starts away from the object and leaves the yaw at 90. The next one starts on it
    // and turns it by 10 degrees, and the swing back ends at 90 again.
    engine.Drag({10, 10}, {50, 10});
    EXPECT_NEAR(yaw(), 90, 0.01f);

    engine.Drag({270, 480}, {310, 500});
    engine.Run(0.2f);
    EXPECT_NEAR(yaw(), 80, 0.01f);
    engine.Run(1.6f);
    EXPECT_NEAR(yaw(), 90, 0.01f);
}

TEST_F(InspectorTest, TheObjectAppearsOnTheScreenOverWhatLiesBehindIt) {
    // As first sibling the blue image is drawn behind the inspector, and it has to show through
    // where the object does not cover it, 80 pixels left of the pixel that must be red.
    Build(R"({"Image": {"color": "#0000FF"}})").GetTransform().SetAsFirstSibling();
    Show(mage);
    OffscreenDisplay display;
    display.Draw();
    display.SaveScreenshot("ObjectInspector");

    const Bitmap pixels = display.ReadPixels();
    EXPECT_PRED2(IsNear, pixels.Pixel({270, 480}), (Color{1, 0, 0, 1}));
    EXPECT_PRED2(IsNear, pixels.Pixel({190, 480}), (Color{0, 0, 1, 1}));
}

TEST_F(InspectorTest, OtherRenderSettingsGiveAComponentInspectorAFreshCopy) {
    const auto typed = Make<UIObjectInspectorOf<Transform>>(LAYOUT);
    Transform* source = Content::Load<Template>("Mage").GetComponent<Transform>();
    typed->Show({.template_ = source});
    const Handle<Transform> first = typed->Target();

    UITextureRendererArgs small = UITextureRendererArgs::GetDefault();
    small.renderTexture.size = 64;
    // The same template with other render settings replaces the copy: the first handle is empty
    // after a step, and a single camera remains, drawing at 64 by 64.
    typed->Show({.template_ = source, .render = std::make_shared<UITextureRendererArgs>(small)});
    engine.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(typed->Target()->GetComponentInParent<Camera>()->PixelSize(), IVec2(64));
    EXPECT_THAT(Camera::All(), SizeIs(1));
}
