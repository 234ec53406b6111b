/*
 * Checks how content entries get from JSON databases into the content system and how they are
 * looked up. The fixture registers small sample types, points the content root at an empty
 * directory and writes assets through the engine harness. A test writes its databases first and
 * then calls Initialize, which installs the system for static access and awaits the registration,
 * so that errors found there reach the test.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/content/ClientContentConfigurer.h"
#include "infrastructure/content/ContentAsset.h"
#include "infrastructure/content/ContentReference.h"
#include "infrastructure/content/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Infrastructure;
using testing::ElementsAre;
using testing::ThrowsMessage;

struct Lens {
    float zoom = 1;

    // Makes the type polymorphic, which the dynamic_cast to WideLens in the first test relies on.
    virtual ~Lens() = default;

    REFLECT(Lens, (), zoom)
};
struct WideLens final : Lens {
    REFLECT(WideLens, (Lens))
};
struct LensAsset final : ContentEntryAsset<Lens> {
    REFLECT(LensAsset, (ContentEntryAsset<Lens>))
};
// Its entry carries no id and is listed under the empty one.
struct DefaultLensAsset final : SingleContentEntryAsset<Lens> {
    REFLECT(DefaultLensAsset, (SingleContentEntryAsset<Lens>))
};

struct Studio {
    ContentReference<Lens> lens;

    REFLECT(Studio, (), lens)
};
// Holds one Studio entry and can also carry a list of assets, as Nested.json shows.
struct StudioDatabase final : ContentDatabaseAssetOf<Studio> {
    REFLECT(StudioDatabase, (ContentDatabaseAssetOf<Studio>))
};

class ContentManagementTest : public testing::Test {
protected:
    ContentManagementTest() {
        RegisterContentTypes();
        TypeModule("Game").Add<WideLens, LensAsset, DefaultLensAsset, StudioDatabase>("Film");
        // Without the game's own databases, whose types are not registered here.
        Engine::Content::SetRoot(emptyRoot.GetPath());
        AssetLoader::Initialize(std::make_shared<AssetManagementSystem>());
        // The entry names no id, yet it is later found as Wide, like its file.
        engine.WriteContent("Wide.json", R"({"$type": "LensAsset", "entry": {"value": {"$type": "WideLens"}}})");
    }

    // The assets text is spliced between the brackets as raw JSON, so it may mix asset names, null
    // and inline objects.
    void WriteDatabase(const std::string& path, const std::string& assets) {
        engine.WriteContent(path, R"({"$type": "GenericDatabaseAsset", "assets": [)" + assets + "]}");
    }

    void Initialize() {
        ContentManager::Initialize(system);
        engine.Await(system->InitializeAsync());
    }

    // Members are destroyed in reverse order: the system goes first, then the engine, and the
    // directory last.
    TempDirectory emptyRoot;
    EngineHarness engine;
    std::shared_ptr<ContentManagementSystem> system =
        std::make_shared<ContentManagementSystem>(std::make_shared<ClientRuntimeContentConfigurer>());
};

TEST_F(ContentManagementTest, RegistersTheEntriesOfEveryLabelledDatabase) {
    // The Studio entry is registered, but the Unlisted lens must not appear: the assets of a
    // database reached through another one are not followed.
    engine.WriteContent("Nested.json", R"({"$type": "StudioDatabase", "entry": {"value": {"lens": "Wide"}},
        "assets": [{"$type": "LensAsset", "entry": {"id": "Unlisted"}}]})");
    // The null is skipped, and the default lens without an entry registers nothing, which leaves
    // room for the one in the second database.
    WriteDatabase("a/database/First.json", R"("Wide", null, "Nested", {"$type": "DefaultLensAsset"})");
    WriteDatabase("b/database/Second.json", R"({"$type": "LensAsset", "entry": {"id": "Long", "value": {"zoom": 4}}},
        {"$type": "DefaultLensAsset", "entry": {"value": {"zoom": 2}}})");
    Initialize();

    std::vector<std::pair<std::string, float>> lenses;
    for (const auto& entry : ContentManager::GetAll<Lens>()) lenses.emplace_back(entry.Id(), entry.Value().zoom);
    // The single entry comes first although it was read last.
    EXPECT_THAT(lenses, ElementsAre(std::pair("", 2), std::pair("Wide", 1), std::pair("Long", 4)));
    EXPECT_NE(dynamic_cast<const WideLens*>(&ContentManager::Get<Studio>().lens.Get()), nullptr);
    EXPECT_FALSE(ContentManagementSystem(nullptr).Has<Studio>());

    // Terminating also empties the system itself, not just the static access to it.
    ContentManager::Terminate();
    EXPECT_FALSE(system->Has<Lens>("Wide") || system->Has<Studio>());
}

TEST_F(ContentManagementTest, NamesWhatIsMissing) {
    Initialize();
    EXPECT_THAT([] { (void)ContentManager::Get<Studio>(); },
                ThrowsMessage<Exception>("Could not find single entry of type: [ Studio ]"));
    EXPECT_THAT([] { (void)ContentReference<Lens>("Fish").Get(); },
                ThrowsMessage<Exception>("Could not find entry of type: [ Lens ] with id: [ Fish ] "));
    // Asking for all entries of an absent type gives an empty list, whereas Get throws.
    EXPECT_TRUE(ContentManager::GetAll<Lens>().empty());
}

TEST_F(ContentManagementTest, ARepeatedIdStopsTheRegistration) {
    WriteDatabase("database/Main.json", R"("Wide", "Wide", {"$type": "StudioDatabase", "entry": {}})");
    EXPECT_THAT([this] { Initialize(); },
                ThrowsMessage<Exception>("Already registered entry of type: [ Lens ] with id: [ Wide ]  "));
    // Registration is not rolled back: the first Wide stays, and the Studio after the duplicate is
    // never reached. Dispose then clears what was left.
    EXPECT_TRUE(system->Has<Lens>("Wide"));
    EXPECT_FALSE(system->Has<Studio>());

    system->Dispose();
    EXPECT_FALSE(system->Has<Lens>("Wide"));
}

TEST_F(ContentManagementTest, ASecondSingleEntryStopsTheRegistration) {
    // An empty entry object still counts as an entry, so the second one collides.
    WriteDatabase("database/Main.json",
                  R"({"$type": "StudioDatabase", "entry": {}}, {"$type": "StudioDatabase", "entry": {}})");
    EXPECT_THAT([this] { Initialize(); },
                ThrowsMessage<Exception>("Already registered single entry of type: [ Studio ]"));
}

}  // namespace
