/*
 * Turns reflected types into JSON and back, as single values, as files and as lists with one value
 * per line. The fixture registers a type under a module, which supplies the name written as
 * "$type"; reading uses that name to create the right derived object behind a base pointer. The
 * remaining tests settle which inputs give null, a default value, false or an exception.
 */
#include <gmock/gmock.h>

#include "corvantis/json/DictionaryConverter.h"
#include "corvantis/json/JsonExt.h"
#include "support/core/Await.h"
#include "support/core/TempDirectory.h"

namespace {

using namespace Corvantis;
using namespace JsonExt;

struct IChange {
    // Needed to delete a Gain through its base and to use dynamic_cast on it.
    virtual ~IChange() = default;
};

struct Gain : IChange {
    int amount = 0;

    REFLECT(Gain, (IChange), amount)
};

struct Id {
    int index = 0;

    // Makes the type its own hasher in the map below. Equal ids have equal indexes and so equal
    // hashes.
    size_t operator()(const Id& id) const { return id.index; }
    bool operator==(const Id&) const = default;

    REFLECT(Id, (), index)
};

struct Wallet {
    OrderedMap<Id, int, Id> counts;

    REFLECT(Wallet, (), counts)
    static void Describe(TypeBuilder<Wallet>& type) {
        type.Convert<DictionaryConverter<Id, int>>("counts", &Wallet::counts);
    }
};

using Change = std::unique_ptr<IChange>;

class JsonText : public testing::Test {
protected:
    JsonText() {
        // The two texts become the name "Sample.Gain, Shop". The constructor runs for each test,
        // so registering again has to be harmless.
        TypeModule("Shop").Add<Gain>("Sample");
        gain.amount = 3;
    }

    Gain gain;
};

TEST_F(JsonText, ThePresetDecidesTypeNamesAndLayout) {
    using enum SerializationType;
    const std::string plain = R"({"amount":3})", named = R"({"$type":"Sample.Gain, Shop","amount":3})";
    EXPECT_EQ(ToJson<IChange>(gain), plain);
    // A value outside the presets behaves like the default.
    EXPECT_EQ(ToJson<IChange>(gain, SerializationType{7}), plain);
    // Auto writes the type name where the declared type differs from the actual one, here IChange
    // and Gain. With Gain declared it is left out, and Full writes it regardless.
    EXPECT_EQ(ToJson<IChange>(gain, Auto), named);
    EXPECT_EQ(ToJson(gain, Auto), plain);
    EXPECT_EQ(ToJson(gain, Full), named);
    EXPECT_EQ(ToJson(gain, AutoIndented), "{\n  \"amount\": 3\n}");
    EXPECT_EQ(ToJson(Change()), "null");
}

TEST_F(JsonText, ABlankTextIsNullWhereThereCanBeOne) {
    EXPECT_EQ(FromJson<Change>(""), nullptr);
    // Id has no null to stand for a blank text, so this throws where the pointer gave nullptr.
    EXPECT_THROW((void)FromJson<Id>(""), JsonException);
    Id id{5};
    // The object is complete, but the trailing x spoils the text. The result is then the default,
    // neither the old 5 nor the 1 just read.
    EXPECT_FALSE(TryFromJson(R"({"index":1} x)", id));
    EXPECT_EQ(id, Id{});
}

TEST_F(JsonText, LineListsAreWholeOrNothing) {
    const TempDirectory folder;
    const Path path = folder / "changes";
    AppendToJsonFile<IChange>(gain, path, SerializationType::Auto);
    TextWriter writer(std::make_shared<FileStream>(path, FileMode::Append));
    // A blank line in the middle is an element of its own and reads as null.
    writer.WriteLine("");
    Await(AppendToJsonFileAsync<IChange>(gain, writer, SerializationType::Auto));

    const auto list = Await(ListFromJsonAsync<Change>(std::make_shared<FileStream>(path, FileMode::Read)));
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ((*list)[1], nullptr);
    EXPECT_EQ(dynamic_cast<Gain&>(*(*list)[2]).amount, 3);
    EXPECT_EQ(ListFromJson<Change>(File::ReadAllText(path))->Count(), 3);

    const std::string torn = File::ReadAllText(path) + "{\"amo";
    // A torn last line discards the two good ones as well: the direct call throws, the awaited one
    // gives null.
    EXPECT_THROW((void)ListFromJson<Change>(torn), JsonException);
    EXPECT_EQ(Await(ListFromJsonAsync<Change>(torn)), nullptr);
    EXPECT_EQ(ListFromJson<Change>(""), nullptr);
}

TEST_F(JsonText, OnlyAnAbsentFileIsForgiven) {
    const TempDirectory folder;
    Id id{5};
    // An absent file gives false, while a file with broken content throws.
    EXPECT_FALSE(TryFromJsonFile(folder / "id", id));
    EXPECT_THROW(TryFromJsonFile(folder.Write("id", "{"), id), JsonException);
    WriteToJsonFile(Id{2}, folder / "id");
    EXPECT_EQ(Await(FromJsonFileAsync<Id>(folder / "id")), Id{2});
}

TEST_F(JsonText, RecordKeysBecomeMemberNames) {
    const Wallet wallet{{{Id{3}, 12}, {Id{1}, 4}}};
    // The key is itself JSON inside a string, hence the escaped quotes. Entries keep their
    // insertion order, 3 before 1.
    EXPECT_EQ(ToJson(wallet), R"({"counts":{"{\"index\":3}":12,"{\"index\":1}":4}})");
    EXPECT_EQ(FromJson<Wallet>(ToJson(wallet, SerializationType::FullIndented)).counts, wallet.counts);
    EXPECT_TRUE(FromJson<Wallet>(R"({"counts":null})").counts.IsEmpty());
    // The keys "{}" and "{ }" differ as text but both read as index 0, so the second is a
    // duplicate.
    for (const char* counts : {"1", "[]", R"({"{}":1,"{ }":2})"}) {
        EXPECT_THROW((void)FromJson<Wallet>(std::string("{\"counts\":") + counts + "}"), JsonException) << counts;
    }
}

struct Ledger {
    std::vector<Change> changes;

    REFLECT(Ledger, (), changes)
};

TEST_F(JsonText, AFullyTypedListNamesItselfAndEachElement) {
    Ledger ledger;
    ledger.changes.push_back(std::make_unique<Gain>(gain));
    ledger.changes.push_back(nullptr);
    const std::string element = R"({"$type":"Sample.Gain, Shop","amount":3})";
    EXPECT_EQ(ToJson(ledger, SerializationType::Auto), R"({"changes":[)" + element + ",null]}");
    // Full wraps the list in an object with its own "$type" and moves the elements to "$values";
    // Auto leaves a plain array.
    const std::string full = ToJson(ledger, SerializationType::Full);
    // The name of the list type is not pinned, just its place before the elements.
    EXPECT_THAT(full, testing::HasSubstr(R"("changes":{"$type":")"));
    EXPECT_THAT(full, testing::HasSubstr(R"(","$values":[)" + element + ",null]}"));

    const auto read = FromJson<Ledger>(full);
    ASSERT_EQ(read.changes.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Gain&>(*read.changes[0]).amount, 3);
    EXPECT_EQ(read.changes[1], nullptr);
}

}  // namespace
