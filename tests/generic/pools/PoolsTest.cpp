/*
 * Exercises the ways of reusing scene objects made from a template: pools of copies, single
 * instances kept per context, and a list that recycles its rows. The fixture sets up an engine
 * with one loaded scene and a template to copy. Copies go out through handles and come back
 * through them, so the tests watch both the handles and the objects in the scene.
 */
#include <gmock/gmock.h>

#include "engine/assets/RegisterTypes.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "generic/pools/ContentAllocator.h"
#include "generic/pools/TemplateExt.h"
#include "generic/pools/TemplatePoolExt.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace Generic;
using namespace TemplatePoolExt;

class PoolsTest : public testing::Test {
protected:
    PoolsTest() {
        RegisterAssetsTypes();
        engine.WriteContent("scenes/Field.scene.json", "{}");
        SceneLoader::Load("Field");
    }

    static int CopiesInScene() { return CountOf(Scenes::Active().Roots()); }

    // Members are built in this order and before the constructor body, so the engine exists before
    // the template and outlives it.
    EngineHarness engine;
    const Template asset;
    const Transform& source = asset.Root().GetTransform();
};

TEST_F(PoolsTest, HandsOutInactiveCopiesLastInFirstOut) {
    // The 3 includes the copy handed out: two stay in the pool, and the next call takes one of
    // those instead of making a fourth.
    Handle<Transform> first = AllocateInstance(source, 3);
    Handle<Transform> second = AllocateInstance(source, 0);
    EXPECT_EQ(CopiesInScene(), 3);
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());

    // Returning a copy empties its handle, so a plain pointer is kept to recognise the object
    // later.
    const Transform* last = first;
    first->GetSceneObject().SetActive(true);
    RetrieveInstance(source, second);
    RetrieveInstance(source, first);
    // The handle is already empty here, so a second return must change nothing.
    RetrieveInstance(source, first);
    EXPECT_FALSE(first || last->GetSceneObject().ActiveSelf());
    EXPECT_EQ(&AllocateInstance(source), last);
}

TEST_F(PoolsTest, PassesOverDestroyedCopies) {
    Corvantis::SimpleList<Handle<Transform>> buffer(4);
    AllocateInstances(source, buffer, 3);
    const Handle<Transform> pooled = buffer[1];
    const Handle<Transform> survivor = buffer[2];
    DestroyImmediate(buffer[0]->GetSceneObject());
    RetrieveInstances(source, buffer);
    // One copy dies while in use and another while pooled. Asking for two must therefore yield the
    // survivor and one new copy.
    DestroyImmediate(pooled->GetSceneObject());

    AllocateInstances(source, buffer, 2);
    ASSERT_EQ(buffer.Count(), 2);
    EXPECT_TRUE(buffer[0] == survivor && buffer[1]);
    EXPECT_EQ(CopiesInScene(), 2);
}

TEST_F(PoolsTest, ACopyGoesBackToThePoolOfWhereItLives) {
    Transform& copy = AllocateInstance(source, 0);
    Scenes::KeepAcrossLoads(copy.GetSceneObject());
    Handle<Transform> handle = copy;
    RetrieveInstance(source, handle);
    // The copy was moved out of the scene before its return, so the scene's own pool has nothing
    // to offer and makes another. Passing true asks the pool of kept copies.
    EXPECT_NE(&AllocateInstance(source), &copy);
    EXPECT_EQ(&AllocateInstance(source, 1, true), &copy);
}

TEST_F(PoolsTest, KeepsOneLiveInstanceForEachContext) {
    int created = 0;
    // Runs when an instance is created, not when it is found again, so three contexts give 3 in
    // spite of the fourth request.
    const auto count = [&created](Transform&) { ++created; };
    const Handle<Transform> single = TemplateExt::GetSingleInstance(source, count);
    const Handle<Transform> left = TemplateExt::GetSingleInstance(source, 1, count);
    TemplateExt::GetSingleInstance(source, 2, count);
    SceneLoader::Load("Field");
    EXPECT_EQ(&TemplateExt::GetSingleInstance(source, count), single.Get());
    EXPECT_EQ(created, 3);

    TemplateExt::DestroySingleInstance(source, 1);
    // Counts instances with an int as context: 2 is left, and the one without a context is not
    // included.
    EXPECT_EQ((TemplateExt::GetInstancesEnumerator<Transform, int>().size()), 1u);
    Destroy(single->GetSceneObject());
    // Destroy takes effect during the step, so the handles are checked after it.
    engine.Step();
    EXPECT_FALSE(left || TemplateExt::HasSingleInstance(source));
    EXPECT_TRUE(TemplateExt::GetSingleInstance(source).Exists());
}

TEST_F(PoolsTest, AnAllocatorReusesItsRowsAndHidesTheSurplus) {
    ContentAllocator<Transform, Transform> rows;
    rows.contentRoot = SceneObject::Create("List").GetTransform();
    // The template row is itself a child of the list, which is why the first mark below belongs to
    // it and stays '-'.
    rows.contentTemplate = SceneObject::Create("Row", rows.contentRoot).GetTransform();
    const auto shown = [&rows] {
        std::string marks;
        for (const Transform* row : rows.contentRoot->Children())
            marks += row->GetSceneObject().ActiveSelf() ? 'x' : '-';
        return marks;
    };
    int made = 0;
    rows.SetupLenght(3, [&made](Transform&) { ++made; });
    EXPECT_EQ(shown(), "----");
    rows.SetActiveAll();
    rows.SetupLenght(1);
    // Shortening hides the surplus rows but keeps them, so Allocate can hand out row 1 again
    // without creating anything.
    EXPECT_EQ(shown(), "-x--");

    EXPECT_EQ(&rows.Allocate([&made](Transform&) { ++made; }), &rows[1]);
    EXPECT_EQ(made, 3);
    rows.EnsureGet(0);
    // Asking for row 0 leaves a length of index + 1, even though row 1 had just been handed out.
    EXPECT_EQ(rows.Length(), 1);
}

}  // namespace
