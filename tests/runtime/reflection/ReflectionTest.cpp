/*
 * Exercises reflection through small types that between them have an abstract base, a private
 * field, owned and shared pointers, an enum, containers and a computed property. The fixture
 * registers types under a module before each test; Parse and Print then carry values between JSON
 * text and objects by their reflected fields. Other tests copy a value, resolve a reference
 * through a reader of their own, or query the registry.
 */
#include <gmock/gmock.h>

#include "runtime/reflection/TypeOf.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Finish { Matte, Gloss };
REFLECT_ENUM(Finish, Matte, Gloss)

struct IShape {
    virtual ~IShape() = default;
    [[nodiscard]] virtual float Area() const = 0;
};

struct Painted {
    Finish finish = Finish::Matte;

    REFLECT(Painted, (), finish)
};

class Square final : public Painted, public IShape {
public:
    Square() = default;
    explicit Square(float side) : _side(side) {}

    [[nodiscard]] float Area() const override { return _side * _side; }

    // Area has no field behind it: it is written from the getter, as 0.25 for a side of 0.5. The
    // same text is read back, so reading has to accept the member too.
    static void Describe(TypeBuilder<Square>& type) { type.Property("Area", &Square::Area); }

private:
    float _side = 1;

    REFLECT(Square, (Painted, IShape), _side)
};

struct Dot final : IShape {
    [[nodiscard]] float Area() const override { return 0; }

    REFLECT(Dot, (IShape))
};

struct Drawing {
    std::vector<std::unique_ptr<const IShape>> shapes;
    std::shared_ptr<Drawing> next;
    std::optional<std::string> title;
    uint8_t layer = 0;
    // Left out of the reflected fields, so it does not show in the expected text;
    // OnAfterDeserialize raises it.
    int loads = 0;

    void OnAfterDeserialize() { ++loads; }

    REFLECT(Drawing, (), shapes, next, title, layer)
};

struct Placement {
    Vec3 scale;
    Color color;
    float duration = 0;
    std::vector<bool> flags;
    OrderedMap<std::string, SharedArray<int>> groups;
    const Painted* paint = nullptr;

    REFLECT(Placement, (), scale, color, duration, flags, groups, paint)
};

template <class T>
T Parse(std::string_view text, JsonDialect dialect = JsonDialect::Exchange) {
    // The name given here leads the error messages, as the first case of the misfit test expects.
    JsonReader reader(dialect, "file.json");
    T value;
    ReadValue(value, Json::Parse(text), reader);
    return value;
}

std::string Print(const auto& value, JsonTypeNames typeNames = JsonTypeNames::Auto) {
    JsonWriter writer(typeNames);
    return WriteValue(value, writer).ToString();
}

struct Reflection : testing::Test {
    // Googletest makes a new fixture for each test, so the same types may be added repeatedly
    // within one process. Square comes before Dot, which the test of discovery order relies on.
    Reflection() { TypeModule("Art").Add<IShape, Square, Dot, Drawing>("Shapes"); }
};

TEST_F(Reflection, TakesAPolymorphicRecordWithPrivateFieldsToJsonAndBack) {
    Drawing drawing;
    drawing.shapes.push_back(std::make_unique<Square>(0.5f));
    const std::string text = Print(drawing);
    // The type's own field comes before its base's, and the property last; the enum is written as
    // its number, 0 for Matte.
    EXPECT_EQ(text, R"({"shapes":[{"$type":"Shapes.Square, Art","side":0.5,"finish":0,"Area":0.25}],)"
                    R"("next":null,"title":null,"layer":0})");
    EXPECT_THAT(Print(drawing, JsonTypeNames::None), testing::Not(HasSubstr("$type")));

    for (const std::string& form : {text, Print(drawing, JsonTypeNames::All)}) {
        const auto read = Parse<Drawing>(form);
        EXPECT_EQ(read.shapes.at(0)->Area(), 0.25f);
        // Each form is read into a new Drawing, so the hook must have run exactly once.
        EXPECT_EQ(read.loads, 1);
    }
}

TEST_F(Reflection, SaysWhereAValueDoesNotFit) {
    // Paths count array elements from 0, so the misspelled member of the second shape lies under
    // shapes[1]. 256 is one more than the uint8_t layer can hold.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes":[{"$type":"Dot"},{"$type":"Square","sid":1}]})", "file.json: $.shapes[1].sid: "},
        {R"({"shapes":[{"$type":"Square","finish":"Shiny"}]})", "$.shapes[0].finish: [ Shiny ] is not one of"},
        {R"({"shapes":[{"$type":"Drawing"}]})", "$.shapes[0]: No registered kind of [ IShape ]"},
        {R"({"shapes":[{}]})", "$.shapes[0]: Type [ Shapes.IShape ] is abstract"},
        {R"({"next":{"layer":256}})", "$.next.layer: 256 lies outside"},
        {R"({"layer":1,"layer":2})", "$.layer: The field is given twice"},
        {R"({"next":"elsewhere"})", "$.next: "},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Parse<Drawing>(text, JsonDialect::Authored); },
                    ThrowsMessage<JsonException>(HasSubstr(message)));
    }
}

TEST_F(Reflection, ExchangedTextSkipsUnknownMembersButNeedsExactTypeNames) {
    EXPECT_EQ(Parse<Drawing>(R"({"added":1,"layer":2})").layer, 2);
    EXPECT_THROW(Parse<Drawing>(R"({"shapes":[{"$type":"Dot"}]})"), JsonException);
}

TEST_F(Reflection, RefusesToWriteACycle) {
    const auto drawing = std::make_shared<Drawing>();
    drawing->next = drawing;
    EXPECT_THROW(Print(drawing), JsonException);
    // The drawing owns itself through next, so without this its count would never reach zero and
    // it would leak.
    drawing->next.reset();
}

TEST_F(Reflection, ReadsShortFormsAndReferences) {
    struct Loader : JsonReader {
        Square square;
        // Gives the same square whatever name is asked for, so that the test can compare
        // addresses.
        Reference Resolve(const std::string&, const TypeInfo&) override { return {RefOf(&square)}; }
    } loader;
    Placement placement;
    ReadValue(placement,
              Json::Parse(R"({"scale":2,"color":"#FF000080","duration":"Infinity","flags":[true],)"
                          R"("groups":{"a":[1,2]},"paint":"square"})"),
              loader);
    EXPECT_EQ(placement.scale, Vec3(2));
    EXPECT_EQ(placement.color.ToHex(), "FF000080");
    EXPECT_EQ(placement.duration, INFINITY);
    EXPECT_THAT(placement.flags, ElementsAre(true));
    EXPECT_EQ(placement.groups.Get("a")[1], 2);
    EXPECT_EQ(placement.paint, &loader.square);
}

TEST_F(Reflection, CopiesWhatIsOwnedAndSharesWhatIsShared) {
    const auto source = Parse<Drawing>(R"({"shapes":[{"$type":"Square","side":3}],"next":{}})", JsonDialect::Authored);
    Drawing copy;
    CopyContext context;
    CopyValue(copy, source, context);
    // shapes holds unique pointers, so the copy needs a Square of its own, with the same area of 3
    // * 3; next is a shared pointer and must still point to the source's object.
    EXPECT_NE(copy.shapes.at(0), source.shapes[0]);
    EXPECT_EQ(copy.shapes[0]->Area(), 9);
    EXPECT_EQ(copy.next, source.next);
}

TEST_F(Reflection, DiscoversConcreteTypesInTheirOrderOfRegistration) {
    EXPECT_THAT(TypeRegistry::ConcreteTypesOf(typeid(IShape)), ElementsAre(&TypeOf<Square>(), &TypeOf<Dot>()));
    EXPECT_EQ(TypeOf<Square>().Create<IShape>()->Area(), 1);
    EXPECT_EQ(TypeOf<Square>().BaseType(), &TypeOf<Painted>());
    // The nested pair counts as one argument, hence 2 and not 3. The extra parentheses keep the
    // macro from splitting at the template's commas.
    EXPECT_EQ((TypeOf<std::pair<std::pair<int, int>, int>>().name), "pair`2");
    EXPECT_TRUE(TypeOf<void>().isVoid);
}

}  // namespace
