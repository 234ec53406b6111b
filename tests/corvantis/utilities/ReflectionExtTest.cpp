/*
 * Builds a small family of reflected types and queries it in two ways: by inheritance, and by text
 * paths that lead from an object through its fields and sequences to a value or method. The
 * fixture registers the types before each test, and the order in which they are added is the order
 * in which the searches list them. Paths are followed through the live objects, so writes and
 * calls act on the object in place.
 */
#include <gmock/gmock.h>

#include "corvantis/utilities/ObjectPaths.h"
#include "corvantis/utilities/ReflectionExt.h"
#include "runtime/reflection/TypeOf.h"

namespace {

using namespace Corvantis::ReflectionExt;
using testing::ElementsAre;

struct IUnit {
    virtual ~IUnit() = default;

    REFLECT(IUnit, ())
};
// Virtual here and in IFlyer, so that Griffin contains a single IUnit and converts to it without
// ambiguity.
struct IWalker : virtual IUnit {
    REFLECT(IWalker, (IUnit))
};
struct IFlyer : virtual IUnit {
    REFLECT(IFlyer, (IUnit))
};

struct Weight {
    int value = 0;

    REFLECT(Weight, (), value)
};

class Wolf : public IWalker {
public:
    void Howl() { ++_howls; }

    // Griffin inherits Describe, but the constraint accepts Wolf's builder alone, so Howl is not
    // registered a second time for Griffin.
    REFLECT(Wolf, (IWalker), _howls)
    static void Describe(std::same_as<TypeBuilder<Wolf>> auto& type) { type.Method("Howl", &Wolf::Howl); }

private:
    int _howls = 0;
};

struct Griffin : IFlyer, Wolf {
    std::vector<Weight> weights{{1}, {2}};
    std::unique_ptr<IUnit> rider;

    REFLECT(Griffin, (IFlyer, Wolf), weights, rider)
};

class Reflection : public testing::Test {
protected:
    // Runs once per test, so adding the same types again must not list them twice.
    Reflection() { TypeModule("Sample").Add<IUnit, IWalker, IFlyer, Wolf, Griffin>("Units"); }

    const TypeInfo &unit = TypeOf<IUnit>(), &walker = TypeOf<IWalker>(), &flyer = TypeOf<IFlyer>();
    const TypeInfo &wolf = TypeOf<Wolf>(), &griffin = TypeOf<Griffin>();
};

TEST_F(Reflection, FindsTypesByWhatIsAboveThem) {
    EXPECT_THAT(GetInheritorTypes(unit, true, true), ElementsAre(nullptr, &wolf, &griffin));
    EXPECT_THAT(GetInheritorTypes(unit, false, false, true), ElementsAre(&walker, &flyer));
    // A list of types asks for those that have all of them above, which leaves Griffin alone.
    EXPECT_THAT(GetInheritorTypes(Types{&walker, &flyer}), ElementsAre(&griffin));
    EXPECT_EQ(GetNameToInheritorTypes(unit).Get("Wolf"), &wolf);
    EXPECT_THAT(GetChildrenInterfaces(unit), ElementsAre(&walker, &flyer));
    EXPECT_THAT(GetChildrenInterfacesInType(wolf, unit), ElementsAre(&walker));
    EXPECT_THAT(GetChildrenTypes(wolf).typeList, ElementsAre(&griffin));
    // Griffin is a walker too but is left out here.
    EXPECT_THAT(GetTypesWithInterfacesBetween(unit, walker), ElementsAre(&wolf));
}

TEST_F(Reflection, PathsReadWriteAndCallInPlace) {
    Griffin object;
    const ObjectRef root = RefOf(&object);
    const int seven = 7;
    SetObjectByLocalPath(root, "weights.Array.data[1].value", RefOf(&seven));
    SetObjectByLocalPath(root, "weights.Array", RefOf(&seven));
    EXPECT_EQ(object.weights[1].value, 7);
    // Without the Array step the index is not followed, and the result is the vector itself.
    EXPECT_EQ(GetObjectByLocalPath(root, "weights.data[1]").address, &object.weights);

    // A null pointer at the end of a path gives an empty reference. Only a step through it throws.
    EXPECT_FALSE(GetObjectByLocalPath(root, "rider"));
    EXPECT_THROW((void)GetObjectByLocalPath(root, "rider._howls"), NullReferenceException);
    EXPECT_THROW((void)GetObjectByLocalPath(root, "wings"), KeyNotFoundException);
    EXPECT_THROW((void)GetObjectByLocalPath(root, "weights.Array.data[2]"), OutOfRangeException);
    EXPECT_THROW((void)GetObjectByLocalPath(root, "weights.Array.data[x]"), FormatException);
    EXPECT_THROW(SetObjectByLocalPath(root, "weights", RefOf(&seven)), InvalidCastException);

    object.rider = std::make_unique<Griffin>();
    // The field is declared as IUnit, which has no Howl. The path goes by the type of the object
    // it finds, so the method and the private counter are both reached.
    InvokeMethodByLocalPath(root, "rider.Howl");
    EXPECT_EQ(*GetObjectByLocalPath(root, "rider._howls").As<int>(), 1);
    EXPECT_EQ(&GetTypeByLocalPath(root, "rider"), &griffin);
    EXPECT_THAT(GetAllInstanceMethods(griffin), ElementsAre(&GetAnyMethod_WithoutArguments(griffin, "Howl")));
}

TEST(ObjectPaths, TheParentOfAnElementHoldsItsSequence) {
    const struct {
        const char *path, *parent, *local;
    } cases[] = {
        {"a.b.c", "a.b", "c"},
        {"c", "", "c"},
        {"a.list.Array.data[3]", "a", "listArraydata[3]"},
        {"list.Array.data[3]", "", "Arraydata[3]"},
    };
    for (const auto& c : cases) {
        std::string local;
        EXPECT_EQ(GetParentPath(c.path, local), c.parent) << c.path;
        EXPECT_EQ(local, c.local) << c.path;
    }
    // An index needs the sequence name and Array in front of it.
    EXPECT_THROW((void)GetParentPath("x.data[3]"), ArgumentException);
}

}  // namespace
