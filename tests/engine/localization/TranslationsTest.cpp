/*
 * Checks the term tables and the choice of language: broken files are refused with file and key
 * named, the game's own texts have no gaps, and a language is picked, announced and stored. The
 * choice rests on preferences, the system's locale and static state, so the order in which a test
 * sets these matters.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/RegisterTypes.h"
#include "engine/localization/Translations.h"
#include "engine/platform/Preferences.h"
#include "runtime/core/Static.h"
#include "support/core/TempDirectory.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(TermTable, RefusesABrokenFileByNameAndKey) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"buy": {"en": "Get"}})", "B.json: buy: The key is already defined in A.json"},
        {R"({"sell": {}, "sell": {}})", "B.json: sell: The key is already defined in B.json"},
        {R"({"sell": {"rus": "Продать"}})", "B.json: sell: Unknown language [ rus ]"},
        {R"({"sell": {"en": "Sell", "en": "Продать"}})", "B.json: sell: Language [ en ] is given twice"},
        {R"({"sell": "Sell"})", "B.json: sell: "},
        {R"({"sell": )", "B.json: "},
    };
    for (const auto& c : cases) {
        TermTable table({{"English", "en"}, {"Russian", "ru"}});
        // The empty Russian text counts as a gap and not as an error, so the file is accepted. The
        // key "buy" is now taken, which the first case runs into.
        table.AddFile("A.json", R"({"buy": {"en": "Buy", "ru": ""}})");
        EXPECT_THAT(table.FindGaps(), ElementsAre("A.json: buy: No text in Russian."));
        EXPECT_THAT([&] { table.AddFile("B.json", c.json); },
                    testing::ThrowsMessage<ContentException>(HasSubstr(c.message)));
    }
}

TEST(Translations, TheGamesOwnTextsAreCompleteInEveryLanguage) {
    EXPECT_TRUE(Translations::Table().Contains("version"));
    EXPECT_THAT(Translations::Table().FindGaps(), ElementsAre());
}

TEST(Translations, TablesAreNotTakenForAssets) {
    const TempDirectory content;
    content.Write("texts/Settings.json", R"({"buy": {"en": "Buy"}})");
    // Shares its name with the table, so loading by the bare name works only if the table is not
    // counted as an asset.
    content.Write("help/Settings.txt", "");
    Content::SetRoot(content.GetPath());
    RegisterAssetsTypes();
    EXPECT_THAT(Content::Validate(), ElementsAre());
    EXPECT_EQ(Content::Load("Settings").AssetKey(), "help/Settings");
}

TEST(Translations, StartWithTheStoredLanguageElseTheSystemsElseEnglish) {
    const struct {
        const char *stored, *locale, *expected;
    } cases[] = {{"en", "ru_RU.UTF-8", "en"}, {"xx", "ru_RU.UTF-8", "ru"}, {"ru", "C", "ru"}, {"", "de_DE", "en"}};
    for (const auto& c : cases) {
        // Comes before the locale and the preference are set, so that the language is chosen anew
        // from them. With "xx" stored, which is no known language, a Russian locale gives "ru"; a
        // German one has no table and ends at "en".
        ResetStatics();
        setenv("LC_ALL", c.locale, 1);
        Preferences::SetString("Localization/Language", c.stored);
        EXPECT_EQ(Translations::CurrentLanguage().code, c.expected) << c.stored << " " << c.locale;
    }
    unsetenv("LC_ALL");
}

TEST(Translations, ASwitchIsAnnouncedAndRememberedOnRequest) {
    Translations::SetLanguage("English", false);
    std::vector<std::string> shown;
    const Subscription label =
        Translations::Localized().Subscribe([&] { shown.push_back(*Translations::Find("button_buy")); });

    EXPECT_FALSE(Translations::SetLanguage("Klingon"));
    Translations::SetLanguage("Русский", false);
    EXPECT_FALSE(Preferences::HasKey("Localization/Language"));
    Translations::SetLanguage("Русский");
    EXPECT_EQ(Preferences::GetString("Localization/Language"), "ru");
    Translations::SetLanguage("English");
    Translations::SetLanguage("English", true, true);
    // The unknown language announces nothing, and neither does the second switch to Russian, which
    // only stores the choice. The last call announces English again although it is already
    // current, because its third argument asks for that.
    EXPECT_THAT(shown, ElementsAre("Купить", "Buy", "Buy"));
}
