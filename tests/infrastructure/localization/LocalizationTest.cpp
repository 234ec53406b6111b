/*
 * Checks text lookup, the filling of tags and arguments, the listing of languages and the
 * announcement of a language change. Start writes a language list and the test's own terms to a
 * temporary content root, then puts a fresh LocalizationManagement behind the static Localization,
 * so it has to run first in a test. Announced codes collect in one list, and Scheduler::Update
 * plays the frames during which a change waits for its texts.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/localization/Translations.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/localization/LocalizationExt.h"
#include "infrastructure/localization/LocalizationId.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/LogCapture.h"
#include "support/core/TempDirectory.h"

using namespace Infrastructure;
using namespace Infrastructure::LocalizationExt;
using testing::ElementsAre;

namespace {

class Texts : public testing::Test {
protected:
    void Start(std::string_view terms) {
        // The regional code en-AU and the disabled Latin are there for the listing test, where
        // switches decide whether they appear.
        content.Write("languages.raw.json", R"([{"name": "English", "code": "en"}, {"name": "Russian", "code": "ru"},
            {"name": "Australian", "code": "en-AU"}, {"name": "Latin", "code": "la", "enabled": false}])");
        content.Write("texts/Test.json", terms);
        Engine::Content::SetRoot(content.GetPath());
        Engine::Translations::SetLanguage("English");
        Localization::Initialize(std::make_shared<LocalizationManagement>());
        Localization::CurrentLanguageUpdated().Add([this](const std::string& code) { announced.push_back(code); });
    }

    TempDirectory content;
    std::vector<std::string> announced;
};

}  // namespace

TEST_F(Texts, AMissingTranslationFallsBackToTheDefaultOrTheKey) {
    Start(R"({"fire": {"en": "Fire"}, "fire_fulldesc": {"en": "Burns."}, "ice": {"ru": "Лёд"}})");
    EXPECT_EQ(Localization::Get("fire", "default"), "Fire");
    // The term exists, but in Russian alone, so under English it counts as missing and the key
    // comes back.
    EXPECT_EQ(Localization::Get("ice"), "ice");
    EXPECT_EQ(Localization::Get("ice", ""), "");

    const LocalizationId fire = LocalizationId::Create("fire");
    EXPECT_EQ(fire.GetDescriptionTranslation(), "Burns.");
    // A missing description comes back as its derived key, the id plus the suffix.
    EXPECT_EQ(fire.GetShortDescriptionTranslation(), "fire_shortdesc");
    EXPECT_FALSE(LocalizationId::Create("ice").HasTranslation());
}

TEST_F(Texts, ArgumentsAndTagsAreFilledIn) {
    Start(R"({"day": {"en": "{number}/{number} {0}"}, "wave": {"en": "{0} of {1:0.0}"},
              "mixed": {"en": "{0}{version}{now}{gone} {{x}}"}})");
    EXPECT_EQ(TextLocalizationArgs("day").ToString(), "{number}/{number} {0}");
    EXPECT_EQ(ToLocalize("day", "{number}", 3), "3/3 {0}");
    // Of two tags with the same name the later one wins, in both places of the text.
    EXPECT_EQ(ToLocalizeWithTags("day", {{"{number}", 1}, {"{number}", "x"}}), "x/x {0}");
    EXPECT_EQ(ToLocalize("wave", {3, 10}), "3 of 10.0");
    // Positional arguments send the text through formatting, which rejects the {number} still left
    // in it; without them {0} simply stays.
    EXPECT_THROW((void)ToLocalize("day", {3}), FormatException);

    int calls = 0;
    TextLocalizationArgs mixed("mixed", {"v"});
    mixed.tags.Add("{version}", "1.0");
    mixed.tagsWithFunc.Add("{now}", [&calls] { return fmt::format("#{}", ++calls); });
    mixed.tagsWithFunc.Add("{gone}", nullptr);
    // The functions run again on each ToString, hence #1 and then #2. A null function fills in
    // nothing, and the doubled braces come out single.
    EXPECT_EQ(mixed.ToString(), "v1.0#1 {x}");
    EXPECT_EQ(mixed.ToString(), "v1.0#2 {x}");
}

TEST_F(Texts, LanguagesAreListedByTheSwitches) {
    Start("{}");
    EXPECT_THAT(Localization::GetAllLanguages(), ElementsAre("English", "Russian", "Australian"));
    // By default the codes leave out en-AU as well as the disabled la, although the names above
    // include Australian.
    EXPECT_THAT(Localization::GetAllLanguagesCode(), ElementsAre("en", "ru"));
    EXPECT_THAT(Localization::GetAllLanguagesCode(true, false), ElementsAre("en", "ru", "en-AU", "la"));
}

TEST_F(Texts, ALanguageIsAnnouncedOnlyOnceItsTextsAreThere) {
    // The term version exists in English alone, so its presence tells whether a language's texts
    // have arrived.
    Start(R"({"version": {"en": "Version"}})");
    int relocalized = 0;
    const Subscription counter = Engine::Translations::Localized().Subscribe([&] { ++relocalized; });

    Localization::SetLanguage("Russian", false, false);
    // Drops what SetLanguage itself raised, so the five counted below come from the five updates,
    // one for each.
    relocalized = 0;
    for (int frame = 0; frame < 5; ++frame) Scheduler::Update();
    EXPECT_EQ(relocalized, 5);
    EXPECT_THAT(announced, ElementsAre());

    Localization::SetLanguage("English", false, false);
    for (int frame = 0; frame < 5; ++frame) Scheduler::Update();
    EXPECT_THAT(announced, ElementsAre("en"));

    Localization::SetLanguage("Russian", false, false);
    // Terminate has to end the wait that the switch to Russian left pending, or the next update
    // would relocalize again.
    Localization::Terminate();
    relocalized = 0;
    Scheduler::Update();
    EXPECT_EQ(relocalized, 0);
}

TEST_F(Texts, WithoutTheSentinelTermItComplainsAndAnnouncesAtOnce) {
    Start("{}");
    const LogCapture log;
    Localization::SetLanguage("Russian", false, false);
    // With no version term to wait for, the announcement comes without a single Scheduler::Update.
    EXPECT_THAT(announced, ElementsAre("ru"));
    EXPECT_THAT(log.Errors(), ElementsAre("Error found term for validate..."));
}
