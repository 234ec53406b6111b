/*
 * Checks how content files become objects. A test writes JSON or text below a temporary root,
 * loads it by key through Content, Assets, Resources or SceneLoader, and then looks at the
 * resulting references, error messages or reference counts. The fixture registers its component
 * and asset types and sets the root before a test body runs, because files name those types in
 * their text. Asynchronous tests move time on through the harness, which can also hold loads back
 * so that the test picks the order in which they end.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Layers.h"
#include "runtime/reflection/TypeOf.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Its reflected fields cover the kinds of reference a file can make: to a component, to a node, to
// a template asset and to the Transform of its own node.
struct Tag final : Component {
    std::string text;
    int size = 1;
    Handle<Tag> link;
    Handle<SceneObject> node;
    const Template* other = nullptr;
    Handle<Transform> own;
    // Left out of REFLECT because it is a result of Awake and not content.
    bool sawLinkOnWaking = false;

    // Throwing here makes the load fail after the fields have been read, which is why the negative
    // size in the table of broken files is reported by node and not by JSON path. Setting own in
    // the template lets the test on includes check that an instance points at its own Transform
    // and not at that of the template.
    void OnContentLoaded() override {
        if (size < 0) throw ArgumentException("The size is negative.");
        if (!own) own = GetTransform();
    }
    // Records whether the linked object was already there and active when this component woke. A
    // Tag without a link records false.
    void Awake() override { sawLinkOnWaking = link && link->GetSceneObject().ActiveInHierarchy(); }

    REFLECT(Tag, (Component), text, size, link, node, other, own)
};

// A second kind of Transform, used to check which kind the nodes below it receive.
struct Frame final : Transform {
    REFLECT(Frame, (Transform))
};

struct Mob final : Asset {
    int health = 10;
    const Mob* rival = nullptr;
    Handle<Tag> view;

    REFLECT(Mob, (Asset), health, rival, view)
};

struct ContentTest : testing::Test {
    EngineHarness engine;
    TempDirectory root;

    // The root is a subfolder of the temporary directory, so a test can also put files beside it
    // that lie outside the content.
    ContentTest() {
        TypeModule("Test").Add<Tag, Frame, Mob>("Test");
        Content::SetRoot(root / "content");
    }

    void Write(const Path& path, std::string_view text) { engine.WriteContent(path, text); }

    // The path starts below the object, so it leaves out the object's own name.
    static Tag& TagAt(const SceneObject& object, std::string_view path) {
        return Require(Require(object.GetTransform().Find(path), path).GetComponent<Tag>());
    }

    // Success gives "loaded", so a load that should have failed shows up as a text mismatch.
    // Exceptions of other types pass through and fail the test.
    static std::string FailureOf(std::string_view key) {
        try {
            std::ignore = Content::Load(key);
        } catch (const ContentException& error) {
            return error.Message();
        }
        return "loaded";
    }
};

TEST_F(ContentTest, DataAssetsKeepTheirIdentityThroughCycles) {
    // Paths with a leading dot are relative to the folder of the file, so this one reaches bosses
    // from mobs. The view names the same key as this very file, yet it must find the template,
    // since the field holds a component. The trailing comment must be accepted as well.
    Write("mobs/Slime.json", R"({"$type": "Mob", "rival": "../bosses/All#King", "view": "./Slime"} // a comment)");
    Write("mobs/Slime.template.json", R"({"Tag": {"text": "green"}})");
    // King and Queen take their type from the file. "#Queen" stays within the file, while
    // "mobs/Slime" closes the cycle from the root of the content.
    Write("bosses/All.json", R"({"$type": "Mob", "$assets": {
        "King": {"health": 99, "rival": "#Queen"}, "Queen": {"rival": "mobs/Slime"}}})");

    const Mob& slime = Content::Load<Mob>("mobs/Slime");
    EXPECT_EQ(slime.health, 10);
    EXPECT_EQ(slime.rival->health, 99);
    EXPECT_EQ(slime.rival->Name(), "King");
    // Slime leads to King, King to Queen and Queen back to Slime. Comparing addresses proves that
    // the cycle ends at the same object and not at a second copy.
    EXPECT_EQ(slime.rival->rival->rival, &slime);
    // The bare name fits both a data asset and a template; the requested type decides between
    // them.
    EXPECT_EQ(slime.view, Content::Load<Template>("Slime").GetComponent<Tag>());
    EXPECT_THAT(Content::LoadLabel("bosses"), ElementsAre(slime.rival, &Content::Load("All#Queen")));
    EXPECT_THROW(std::ignore = Content::Load<TextAsset>("mobs/Slime"), ContentException);
    EXPECT_THAT(Content::Validate(), testing::IsEmpty());
}

TEST_F(ContentTest, IncludesAreOverriddenThroughEveryLevel) {
    // "#Caption" finds a node that is not a direct child, and a bare "#" means the root of this
    // template. After an include that root is the including node, so the Caption below No points
    // at No.
    Write("ui/Button.template.json", R"({"Tag": {"link": "#Caption"},
        "children": {"Face": {"children": {"Caption": {"Tag": {"text": "OK", "size": 7, "node": "#"}}}}}})");
    Write("ui/Dialog.template.json", R"({"Frame": {}, "layer": "UI", "children": {
        "Yes": {"include": "./Button", "overrides": {"Caption": {"Tag": {"text": "Yes"}}}},
        "No": {"include": "./Button", "position": [1, 2, 3]}}})");
    // The overrides stand before the include they apply to, so the order of keys in the file must
    // not matter. A key may be a path or a single name. "Tag~2" adds a second Tag to the node, and
    // the children entry adds a new Caption right below Yes, beside the Face/Caption that came
    // with the button. From there "#../../No" climbs to Yes, then to the root, and goes down to
    // No.
    Write("Shop.template.json", R"({
        "overrides": {
            "No/Face/Caption": {"Tag": {"size": 9}, "Tag~2": {"text": "second"}, "active": false},
            "Yes": {"children": {"Caption": {"Transform": {}, "Tag": {"link": "#../../No"}, "siblingIndex": 0}}}},
        "include": "ui/Dialog",
        "Tag": {"link": "#No/Face/Caption:Tag~2", "node": "ui/Dialog#Yes"}})");

    const SceneObject& shop = Instantiate(Content::Load<Template>("Shop").Root());
    const Tag& yes = TagAt(shop, "Yes/Face/Caption");
    const Tag& no = TagAt(shop, "No/Face/Caption");
    // Fields that are not overridden keep the value from the level below: Yes has its text from
    // Dialog and its size of 7 from Button, No has its text from Button and its size of 9 from
    // Shop.
    EXPECT_EQ(std::tie(yes.text, yes.size, no.text, no.size), std::tuple("Yes", 7, "OK", 9));
    EXPECT_FALSE(no.GetSceneObject().ActiveSelf());
    EXPECT_EQ(TagAt(shop, "No").GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(shop.GetComponent<Tag>()->link->text, "second");
    // A reference into another template points at that template's own node, not at the copy
    // included here, so the path begins with Dialog.
    EXPECT_EQ(shop.GetComponent<Tag>()->node->HierarchyPath(), "Dialog/Yes");
    EXPECT_EQ(yes.own, &yes.GetTransform());

    EXPECT_EQ(TagAt(shop, "Yes").link, &yes) << "a nearer node added from outside must not capture the name";
    EXPECT_EQ(no.node, &TagAt(shop, "No").GetSceneObject());
    const Tag& added = TagAt(shop, "Yes/Caption");
    EXPECT_EQ(added.link, &TagAt(shop, "No"));
    EXPECT_EQ(added.GetTransform().SiblingIndex(), 0);

    // The layer and the Frame are given just once, at the root of Dialog, and must reach nodes
    // that come from Button. The added Caption names Transform itself and so stays a plain one.
    EXPECT_EQ(yes.GetSceneObject().Layer(), Layers::UI);
    EXPECT_TRUE(yes.GetComponent<Frame>());
    EXPECT_FALSE(added.GetComponent<Frame>());
}

// Two templates refer to each other both by component and by asset, and the handles must meet at
// the same objects. The nodes of a template are inactive, cannot be destroyed, and cannot be moved
// below a live instance.
TEST_F(ContentTest, TemplatesMayNameEachOtherAndStayOutOfScenes) {
    Write("A.template.json", R"({"Tag": {"link": "B"}})");
    Write("B.template.json", R"({"Tag": {"link": "A", "other": "A"}})");
    const auto& a = Content::Load<Template>("A");
    Tag& tag = *a.GetComponent<Tag>();
    EXPECT_EQ(tag.link->link, &tag);
    EXPECT_EQ(tag.link->other, &a);
    EXPECT_FALSE(a.Root().ActiveInHierarchy());
    EXPECT_THROW(Destroy(a.Root()), InvalidOperationException);
    EXPECT_THROW(tag.GetTransform().SetParent(&Instantiate(tag).GetTransform()), InvalidOperationException);
}

TEST_F(ContentTest, BrokenFileIsRefusedWithItsNameAndThePath) {
    // Part and Loop are faulty themselves and are included by cases below. Note loads well, but is
    // neither a Mob nor a template.
    Write("Part.template.json", R"({"children": {"X": {"Tag": {"sise": 1}}}})");
    Write("Loop.template.json", R"({"children": {"X": {"include": "./Loop"}}})");
    Write("Note.txt", "text");
    const struct {
        const char* extension;
        const char* text;
        // The text right after the file name in the message, normally the JSON path. For a fault
        // inside an included file it also holds that file's name and path.
        const char* where;
        // A part of the rest of the message. An empty text accepts any reason.
        const char* why;
    } cases[] = {
        {".json", R"({"$type": "Mob",)", "Line 1", "end of input"},
        {".json", R"({"health": 1})", "$", "needs a \"$type\""},
        {".json", R"({"$type": "Mobb"})", "$", "Mobb"},
        {".json", R"({"$type": "Mob", "helth": 1})", "$.helth", "no such field"},
        {".json", R"({"$type": "Mob", "rival": "Nobody"})", "$.rival", "Nobody"},
        {".json", R"({"$type": "Mob", "rival": "Note"})", "$.rival", "not of type [ Mob ]"},
        {".json", R"({"$type": "Mob", "view": "Note"})", "$.view", "no template"},
        {".json", R"({"$assets": {"A": {"$type": "Mob"}}})", "$", "several assets"},
        {".template.json", R"({"children": {"A": {"Tagg": {}}}})", "$.children.A.Tagg", "No registered component"},
        {".template.json", R"({"children": {"A": {}, "A": {}}})", "$.children", "twice"},
        {".template.json", R"({"postion": 1})", "$.postion", "position"},
        {".template.json", R"({"scale": "big"})", "$.scale", ""},
        {".template.json", R"({"Tag~2": {}})", "$.Tag~2", "numbered"},
        {".template.json", R"({"Tag": {"link": "#Gone"}})", "$.Tag.link", "no node [ Gone ]"},
        {".template.json", R"({"Tag": {"link": "#A"}, "children": {"A": {}}})", "$.Tag.link", "of type [ Tag ]"},
        {".template.json", R"({"Tag": {"node": "#X"}, "children": {"A": {"children": {"X": {}}},
                                                                   "B": {"children": {"X": {}}}}})",
         "$.Tag.node", "more of the path"},
        {".template.json", R"({"overrides": {"Gone": {}}})", "$.overrides.Gone", "no node"},
        {".template.json", R"({"include": "Gone"})", "$.include", "no template"},
        {".template.json", R"({"include": "Loop"})", "$.include: Loop.template.json: $.children.X.include", "itself"},
        {".template.json", R"({"include": "Part"})", "Part.template.json: $.children.X.Tag.sise", "no such field"},
        {".template.json", R"({"Tag": {"size": -1}})", "Node [", "negative"},
        {".scene.json", R"({"Tag": {}})", "$", "only children"},
    };
    size_t count = 0;
    for (const auto& c : cases) {
        // The number keeps the files apart, and they stay in the folder so that Validate meets
        // them all at the end.
        const std::string file = "Broken" + std::to_string(++count) + c.extension;
        Write(file, c.text);
        EXPECT_THAT(FailureOf(file), testing::AllOf(testing::StartsWith(file + ": " + c.where), HasSubstr(c.why)));
    }
    // The 22 cases and the two faulty parts make 24 files. The one with "$assets" fails just
    // because its key does not say which asset is meant, so 23 remain, which is count + 1.
    EXPECT_EQ(Content::Validate().size(), count + 1) << "the two parts fail too; the file of several assets is sound";
}

// A pulls in B, and B points back at A, before A is given up for its unknown field. B must not
// stay loaded with a pointer to the failed A; asking for it reports the error of A by way of its
// own rival field.
TEST_F(ContentTest, FailedLoadTakesBackTheAssetsThatPointAtIt) {
    Write("A.json", R"({"$type": "Mob", "rival": "B", "oops": 1})");
    Write("B.json", R"({"$type": "Mob", "rival": "A"})");
    EXPECT_THAT(FailureOf("A"), HasSubstr("$.oops"));
    EXPECT_THAT(FailureOf("B"), HasSubstr("B.json: $.rival: A.json: $.oops"));
}

TEST_F(ContentTest, NoKeyLeavesTheFolderOrIsGuessed) {
    // The file really exists one level above the content, so a refusal cannot come from a missing
    // file.
    const Path secret = root.Write("Secret.txt", "secret");
    root.Write("content/a/Twin.txt", "a");
    root.Write("content/b/Twin.txt", "b");
    // These links lie inside the content but lead out of it, so looking at the text of a key is
    // not enough; the place it resolves to counts.
    std::filesystem::create_symlink(secret, root / "content/Link.txt");
    std::filesystem::create_directory_symlink(root.GetPath(), root / "content/up");

    for (const std::string key : {"../Secret.txt", secret.c_str(), "Link.txt", "up/Secret.txt", "a/../../Secret.txt"}) {
        EXPECT_FALSE(Assets::IsKeyValid(key)) << key;
        EXPECT_THROW(std::ignore = Content::ReadText(key), ContentException) << key;
    }
    // Resources answers a refused key with null where Content throws.
    EXPECT_EQ(Resources::Load("../a/Twin"), nullptr);
    // Both files fit the short name, so the load fails and lists the candidates.
    EXPECT_THAT(FailureOf("Twin"), HasSubstr("a/Twin, b/Twin"));
}

TEST_F(ContentTest, LoadsEndLaterInTheOrderThatTheTestChooses) {
    Write("database/Slime.json", R"({"$type": "Mob"})");
    Write("database/Note.txt", "");
    Write("resources/rules.raw.json", "{}");
    const auto rules = Resources::LoadAsync<TextAsset>("rules");
    EXPECT_EQ(engine.Await(rules.GetTask())->text, "{}");
    // A missing resource ends with null and does not fault the task.
    EXPECT_EQ(engine.Await(Resources::LoadAsync("missing").GetTask()), nullptr);
    // The key that was not found holds a reference too, until its handle is released.
    EXPECT_EQ(Resources::ReferenceCount("rules") + Resources::ReferenceCount("missing"), 2);
    rules.Release();
    EXPECT_EQ(Resources::ReferenceCount("rules"), 0);

    // From here on loads stay pending until the test ends them by key or label.
    engine.HoldLoads();
    const auto failing = Assets::LoadAsync<Mob>("Slime");
    const auto one = Assets::LoadAsync<Mob>("Slime");
    const auto all = Assets::LoadLabelAsync<Mob>("database");
    engine.FinishLoad("database");
    EXPECT_FALSE(one.IsDone());
    // Both loads of Slime share a key but end one by one in the order they were asked for: the
    // first fails, the second succeeds.
    engine.FailLoad("Slime");
    engine.FinishLoad("Slime");
    EXPECT_EQ(failing.Status(), TaskStatus::Faulted);
    // The label also covers Note.txt, which is left out because it is not a Mob.
    EXPECT_THAT(all.Result(), ElementsAre(one.Result()));

    failing.Release();
    // The remaining reference is that of the second load; the load by label does not count under
    // this key.
    EXPECT_EQ(Assets::ReferenceCount("Slime"), 1);
    EXPECT_FALSE(failing.IsValid());
    EXPECT_THROW(failing.Release(), InvalidOperationException);
}

TEST_F(ContentTest, ReleasingAnInstanceDestroysItOrCancelsItsLoad) {
    Write("Card.template.json", "{}");
    const Handle<SceneObject> parent = SceneObject::Create();
    const auto made = Assets::InstantiateAsync("Card", {.parent = parent->GetTransform()});
    // Released while still loading, so it must not leave a second child below the parent.
    Assets::InstantiateAsync("Card", {.parent = parent->GetTransform()}).Release();
    const Handle<SceneObject> card = engine.Await(made.GetTask());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1);

    // The parent was not made by InstantiateAsync, so there is nothing to release.
    EXPECT_FALSE(Assets::ReleaseInstance(*parent));
    EXPECT_TRUE(Assets::ReleaseInstance(*card));
    // Destruction takes effect with the next step; after it the handle reads as empty.
    engine.Step();
    EXPECT_FALSE(card);
    EXPECT_EQ(Assets::ReferenceCount("Card"), 0);

    const auto orphan = Assets::InstantiateAsync("Card", {.parent = parent->GetTransform()});
    // The parent goes away while the load is pending, so the result has no place left and the wait
    // ends with an exception.
    DestroyImmediate(parent);
    EXPECT_THROW(engine.Await(orphan.GetTask()), ObjectDisposedException);
}

TEST_F(ContentTest, ScenesLoadSinglyOrBesideOthers) {
    // A links to B, which comes later in the file. The check of sawLinkOnWaking needs both nodes
    // linked and active before A wakes.
    Write("scenes/Main.scene.json", R"({"children": {"A": {"Tag": {"link": "#B"}}, "B": {"Tag": {}}}})");
    Write("scenes/UI.scene.json", "{}");
    const Handle<SceneObject> old = SceneObject::Create();
    EXPECT_THROW(engine.Await(SceneLoader::LoadAsync("Missing")), ContentException);

    const auto load = SceneLoader::LoadAsync("Main");
    // The old scene stays until the new one is ready, and the failed load above must not have
    // cleared it either.
    EXPECT_TRUE(old);
    const Handle<Scene> main = engine.Await(load);
    EXPECT_FALSE(old);
    EXPECT_GE(main->BuildIndex(), 0);
    EXPECT_TRUE(Scenes::FindComponent<Tag>()->sawLinkOnWaking);

    std::ignore = SceneLoader::LoadAsync("UI", LoadSceneMode::Additive);
    engine.Step();
    // An additive load keeps Main, puts UI after it and leaves Main the active scene.
    EXPECT_THAT(Scenes::All(), ElementsAre(main.Get(), Scenes::Find("UI")));
    EXPECT_EQ(&Scenes::Active(), main);
}

}  // namespace
