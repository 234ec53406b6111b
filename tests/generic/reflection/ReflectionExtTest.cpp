/*
 * Tests finding types by base and name, creating them from untyped arguments, and reading their
 * members and attributes at run time. A small family of plugin types is spread over several
 * modules by the fixture, and each type states through REFLECT and Describe what reflection may
 * see. The tests then query that registry through ReflectionExt.
 */
#include <gmock/gmock.h>

#include "generic/reflection/Attributes.h"
#include "generic/reflection/ReflectionExt.h"
#include "runtime/reflection/TypeOf.h"

namespace {

using namespace Generic;
using testing::ElementsAre;

struct IPlugin {
    virtual ~IPlugin() = default;

    REFLECT(IPlugin, ())
};

struct Basic : IPlugin {
    std::vector<int> levels{4, 5};

    [[nodiscard]] float Speed() const { return 2.5f; }

    static void Describe(TypeBuilder<Basic>& type) {
        // Registered as a property, so it can be read by name like the field levels.
        type.Property("Speed", &Basic::Speed);
        type.Attribute(DocumentationAttribute{"manual"});
    }

    REFLECT(Basic, (IPlugin), levels)
};

struct Picky final : Basic {
    explicit Picky(int level) { levels = {level}; }

    // Declares the int constructor to reflection; CreateInstance matches its arguments against it.
    static void Describe(TypeBuilder<Picky>& type) { type.Attribute(ReflectionExt::Constructor::Of<Picky, int>()); }

    REFLECT(Picky, (Basic))
};

struct Skinned final : Basic {
    REFLECT(Skinned, (Basic))
};

struct Tool final : Basic {
    REFLECT(Tool, (Basic))
};

class ReflectionExtTest : public testing::Test {
protected:
    ReflectionExtTest() {
        TypeModule("Game").Add<IPlugin, Basic>("Plugins");
        TypeModule("UI").Add<Skinned>("Plugins");
        TypeModule("Game.Editor").Add<Tool>("Plugins");
        // Added after the UI module on purpose: Picky is still listed before Skinned, because
        // results are grouped by module and not by time of registration.
        TypeModule("Game").Add<Picky>("Plugins");
    }
};

TEST_F(ReflectionExtTest, DiscoversConcreteTypesOfTheAllowedModulesByModule) {
    // IPlugin is registered too but left out of the result, and so is Tool, whose module is not
    // searched by default.
    EXPECT_THAT(ReflectionExt::GetAllTypes<IPlugin>(),
                ElementsAre(&TypeOf<Basic>(), &TypeOf<Picky>(), &TypeOf<Skinned>()));
    // Passing false leaves out the base type itself.
    EXPECT_THAT(ReflectionExt::GetAllTypes<Basic>(false), ElementsAre(&TypeOf<Picky>(), &TypeOf<Skinned>()));

    const TypeInfo* type = nullptr;
    EXPECT_FALSE(ReflectionExt::TryGetType("Tool", type));
    // Tool turns up once its full name is used and the whole list of modules is searched.
    EXPECT_TRUE(ReflectionExt::TryGetType("Plugins.Tool", type, true, ReflectionExt::GetAssemblies()));
    EXPECT_EQ(type, &TypeOf<Tool>());
}

TEST_F(ReflectionExtTest, CreatesWhatHasAFittingConstructor) {
    std::vector<std::string> created;
    const auto plugins = ReflectionExt::InstantiateAllTypesMap<IPlugin>(
        [&](IPlugin& plugin) { created.push_back(ReflectionExt::GetTypeName(plugin)); });
    // Picky is skipped without an error because it cannot be built without an int.
    EXPECT_THAT(created, ElementsAre("Basic", "Skinned"));

    const std::any level[] = {7};
    // Holds a const char*, which does not fit an int parameter and is not converted.
    const std::any text[] = {"7"};
    EXPECT_THAT(ReflectionExt::CreateInstance<Basic>(TypeOf<Picky>(), level)->levels, ElementsAre(7));
    EXPECT_THROW((void)ReflectionExt::CreateInstance<Basic>(TypeOf<Picky>(), text), ArgumentException);
    EXPECT_THROW((void)ReflectionExt::CreateInstance<Tool>(TypeOf<Picky>(), level), InvalidCastException);
}

TEST_F(ReflectionExtTest, ReadsInheritedMembersAndAttributes) {
    const Skinned plugin;
    const ObjectRef source = RefOf(&plugin);
    // The property Speed answers to a lower-case name, whereas the field levels does not answer to
    // Levels.
    EXPECT_EQ(*ReflectionExt::GetValue(source, "speed").As<float>(), 2.5f);
    EXPECT_EQ(*ReflectionExt::GetValue(source, "levels", 1).As<int>(), 5);
    EXPECT_FALSE(ReflectionExt::GetValue(source, "Levels"));
    // The list has two entries, so index 2 gives an empty result instead of throwing.
    EXPECT_FALSE(ReflectionExt::GetValue(source, "levels", 2));

    EXPECT_FALSE(ReflectionExt::HasAttribute<DocumentationAttribute>(TypeOf<Skinned>()));
    // The attribute sits on Basic, and a derived type shows it only when inherited ones are asked
    // for.
    EXPECT_TRUE(ReflectionExt::HasAttribute<DocumentationAttribute>(TypeOf<Skinned>(), true));
}

TEST(BackgroundColorAttribute, ClearIgnoresAlphaAndAnUnknownColourFails) {
    using namespace Tessaply;
    EXPECT_EQ(BackgroundColorAttribute(BackgroundColor::Cyan, 0.5f).color, (Color{0, 1, 1, 0.5f}));
    EXPECT_EQ(BackgroundColorAttribute(BackgroundColor::Clear, 0.5f).color, Color());
    // The cast makes a value without a colour of its own, which must throw and not fall back to
    // some default.
    EXPECT_THROW(BackgroundColorAttribute(BackgroundColor(10), 1), OutOfRangeException);
}

}  // namespace
