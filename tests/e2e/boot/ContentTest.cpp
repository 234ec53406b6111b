/*
 * Checks the shipped content in three ways: it loads without a fault, a value broken on purpose is
 * refused with its path, and names kept as plain text lead to something that exists. For the last,
 * the JSON files are flattened into a list of text values, and a table pairs a pattern for field
 * names with the lookup for such values. Those lookups run only after a launch has reached the
 * loading screen.
 */
#include "e2e/GameTest.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/localization/Translations.h"
#include "engine/render/draw2d/Sprite.h"
#include "game/app/launch/RegisterTypes.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/audio/events/AudioEventEntry.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/screens/UIScreenEntry.h"
#include "infrastructure/ui/tabs/UITabEntry.h"
#include "runtime/core/Static.h"
#include "runtime/reflection/Json.h"

using namespace Engine;
using namespace Infrastructure;

namespace {

using ContentNames = GameTest;

/// A text in a content file, as the value of `field` in the member `owner`. Lists count for nothing.
struct TextValue {
    std::string fileKey;
    std::string owner;
    std::string field;
    std::string text;
};

// Walks down the JSON, and at each object the field it was reached by becomes the owner. So
// `{"sounds": [{"id": "Click"}]}` gives the owner `sounds`, the field `id` and the text `Click`,
// as list elements keep the place of their list. Empty strings, numbers, booleans and nulls are
// passed over, so a name left empty is not reported as missing.
void CollectTextValues(const Json& json, const TextValue& place, std::vector<TextValue>& values) {
    if (json.IsString() && !json.AsString().empty()) {
        values.push_back({place.fileKey, place.owner, place.field, json.AsString()});
    } else if (json.IsArray()) {
        for (const Json& element : json.AsArray()) CollectTextValues(element, place, values);
    } else if (json.IsObject()) {
        for (const auto& [name, member] : json.AsObject()) {
            CollectTextValues(member, {place.fileKey, place.field, name, {}}, values);
        }
    }
}

std::vector<TextValue> AllTextValues() {
    std::vector<TextValue> values;
    for (const ContentFile& file : Content::Files()) {
        if (!file.Extension().ends_with(".json") || file.IsTextTable()) continue;
        const Json json = Json::Parse(Content::ReadText(file.relativePath), JsonComments::Allow);
        CollectTextValues(json, {file.key, {}, {}, {}}, values);
    }
    return values;
}

/// The endings of a `localizationId` that the game shows for the things in that file.
std::vector<std::string> ShownForms(std::string_view fileKey) {
    // This exact key has to come before the `levels/` prefix below, which matches it too and would
    // also ask for a `_fulldesc`.
    if (fileKey == "levels/Showcase") return {""};
    if (fileKey.starts_with("upgrades/Spell")) return {"_shortdesc"};
    if (fileKey.starts_with("meta/spells/")) return {"", "_shortdesc"};
    if (fileKey.starts_with("levels/") || fileKey.starts_with("characters/")) return {"", "_fulldesc"};
    return {"", "_shortdesc", "_fulldesc"};
}

bool HasText(const std::string& key) {
    return Translations::Find(key) != nullptr;
}

bool HasShownForms(const TextValue& value) {
    // One missing form is enough to fail: an id `Frost` in `meta/spells/Frost` needs
    // `Frost_shortdesc` among the translations, whatever else is there.
    return std::ranges::all_of(ShownForms(value.fileKey), [&](const auto& form) { return HasText(value.text + form); });
}

bool NamesText(const TextValue& value) {
    return HasText(value.text);
}

template <class T>
bool NamesAsset(const TextValue& value) {
    // A value that starts with `#` passes here without a lookup.
    const bool isResolvedAtLoad = value.text.starts_with('#');
    return isResolvedAtLoad || Content::TryLoad<T>(value.text) != nullptr;
}

template <class T>
bool NamesEntry(const TextValue& value) {
    // A value directly inside an `entry` object passes without a lookup; elsewhere the
    // `ContentManager` has to know an entry of type `T` by that id.
    return value.owner == "entry" || ContentManager::Has<T>(value.text);
}

/// Fields that the loader takes as plain text, and that the game looks up only once it needs them.
struct NameKind {
    const char* what;
    const char* fieldPattern;
    bool (*exists)(const TextValue&);
};

// A pattern has to match the whole field name: `view|[a-z].*View` takes `view` and `mobView`, but
// not `viewId`. Case counts as well, which is why `locKey` stands beside `.*LocKey`.
constexpr NameKind NAME_KINDS[] = {
    {"text", "key|.*LocKey|locKey|statLocalizationId", NamesText},
    {"title or description", "localizationId", HasShownForms},
    {"view", "view|[a-z].*View", NamesAsset<Template>},
    {"icon", "icon|[a-z].*Icon", NamesAsset<Sprite>},
    {"audio event", "id", NamesEntry<AudioEventEntry>},
    {"screen", "screen", NamesEntry<UIScreenEntry>},
    {"tab", "tabEntryRef", NamesEntry<UITabEntry>},
};

TEST(ShippedContent, LoadsWithoutAFault) {
    const EngineHarness engine;
    const LogCapture log;
    // The types have to be registered before the content is validated, as loading builds objects
    // of them.
    Game::RegisterGameTypes();
    EXPECT_THAT(Content::Validate(), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(ShippedContent, AFileThatBreaksAnInvariantIsRefusedWithThePathOfTheValue) {
    const std::string gloop = "mobs/Gloop.json: $.mobCharacterConfigData.characterConfig";
    const struct {
        const char* file;
        const char* shipped;  // a piece of the shipped file, and what takes its place
        const char* broken;
        const char* load;
        std::string fault;
    } cases[] = {
        {"mobs/Gloop.json", R"("Health": 14)", R"("Health": -140)", "mobs/Gloop", gloop + ".statsData.values.Health: "},
        {"mobs/Gloop.json", R"("radius": 0.45)", R"("radius": 0)", "mobs/Gloop", gloop + ".form.radius: "},
        {"mobs/Gloop.json", R"("radius": 0.45)", R"("radius": "NaN")", "mobs/Gloop", gloop + ".form.radius: "},
        {"mobs/Gloop.json", R"("Mass": 1)", R"("Mass": "Infinity")", "mobs/Gloop", gloop + ".statsData.values.Mass"},
        {"mobs/Gloop.json", R"("Mass": 1)", R"("Mass": "1")", "mobs/Gloop", gloop + ".statsData.values.Mass"},
        {"mobs/Gloop.json", R"("views/mobs/Gloop")", R"("views/mobs/Gone")", "mobs/Gloop", gloop + ".view: "},
        {"levels/Level1.json", R"("winTime": 180)", R"("winTime": -1)", "levels/Level1",
         "levels/Level1.json: $.levelData.winTime: "},
        // Two levels with one id: the second is listed under an id that is not its own.
        {"levels/Level2.json", R"("id": 2,)", R"("id": 1,)", "meta/LevelSettings",
         "meta/LevelSettings.json: $.levelList.idToConfig.2: "},
    };
    // Every case gets an engine of its own, with one file changed. If nothing is thrown, `fault`
    // stays empty and the case fails.
    for (const auto& c : cases) {
        std::string fault;
        {
            EngineHarness engine;
            Game::RegisterGameTypes();
            std::string text = Content::ReadText(c.file);
            const size_t at = text.find(c.shipped);
            // Without this stop, a shipped file that was edited would leave nothing to replace,
            // and the case would no longer test its fault.
            ASSERT_NE(at, std::string::npos) << c.file << " has changed: " << c.shipped;
            engine.WriteContent(c.file, text.replace(at, std::strlen(c.shipped), c.broken));
            try {
                std::ignore = Content::LoadShared(c.load);
            } catch (const ContentException& error) {
                fault = error.Message();
            }
        }
        EXPECT_THAT(fault, testing::HasSubstr(c.fault)) << c.broken;
        // Runs once the block above has destroyed the engine, so that nothing loaded from the
        // broken file reaches the next case.
        ResetStatics();
    }
}

TEST_F(ContentNames, AllLeadSomewhere) {
    Launch();
    WaitForScreen(GameUI::ScreenType::LOADING);

    const std::vector<TextValue> values = AllTextValues();
    for (const NameKind& kind : NAME_KINDS) {
        const testing::Matcher<const std::string&> isOfKind = testing::MatchesRegex(kind.fieldPattern);
        int checked = 0;
        for (const TextValue& value : values) {
            if (!isOfKind.Matches(value.field)) continue;
            ++checked;
            EXPECT_TRUE(kind.exists(value)) << value.fileKey << " names a missing " << kind.what << ": " << value.text;
        }
        // A renamed field would otherwise drop out of the check unnoticed, since a loop that
        // matches nothing passes.
        EXPECT_GT(checked, 0) << "No field matches " << kind.fieldPattern << ". Has it been renamed?";
    }
}

}  // namespace
