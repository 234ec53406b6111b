/*
 * Checks how transforms combine placement down a hierarchy, what reparenting preserves, and how a
 * derived transform type replaces the plain one. Placements are set on a parent and then read on a
 * descendant, in both directions between local and world space. Watcher records the notifications
 * a transform receives, so that their order can be compared as one string.
 */
#include <gmock/gmock.h>

#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

// Accepts Vec3 and Vec4 alike, ignoring w. A NaN coordinate never matches, because a comparison
// with NaN is false.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(Vec3(arg), Vec3(x, y, z)) < 1e-3f;
}

Transform& Make(const std::string& name, Transform* parent = nullptr) {
    return SceneObject::Create(name, parent).GetTransform();
}

TEST(Transform, WorldPlacementFollowsEveryAncestor) {
    Transform& root = Make("root");
    Transform& leaf = Make("leaf", &Make("middle", &root));
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(leaf.Position(), IsAt(0, 0, 1));
    const uint32_t version = leaf.WorldVersion();

    root.SetPositionAndRotation({10, 0, 0}, FromEuler({0, 90, 0}));
    root.SetLocalScale(Vec3(2));
    // The leaf itself was not touched, so its version has to change when an ancestor moves.
    EXPECT_NE(leaf.WorldVersion(), version);
    // The local (0, 0, 1) is doubled to 2, turned by 90 degrees onto +x and moved by 10, giving
    // 12.
    EXPECT_THAT(leaf.Position(), IsAt(12, 0, 0));
    EXPECT_THAT(leaf.Forward(), IsAt(1, 0, 0));
    // Going back, (14, 2, 0) less the root is (4, 2, 0), turned back (0, 2, 4), halved (0, 1, 2),
    // and less the leaf's own offset (0, 1, 1).
    EXPECT_THAT(leaf.InverseTransformPoint({14, 2, 0}), IsAt(0, 1, 1));
    EXPECT_THAT(leaf.WorldToLocal() * Vec4(14, 2, 0, 1), IsAt(0, 1, 1));

    leaf.LookAt({0, 0, 0});
    EXPECT_THAT(leaf.EulerAngles(), IsAt(0, 270, 0));
    // The direction is neither of unit length nor usable with a vertical up axis, so it covers
    // both normalising and the degenerate case.
    leaf.SetForward({0, -3, 0});
    EXPECT_THAT(leaf.Forward(), IsAt(0, -1, 0));
}

TEST(Transform, ReparentingKeepsWorldOrLocalPlacement) {
    Transform& parent = Make("parent");
    parent.SetPositionAndRotation({1, 2, 3}, FromEuler({0, 90, 0}));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child");
    child.SetPosition({3, 2, 3});

    child.SetParent(&parent);
    // The world offset (2, 0, 0) turned back is (0, 0, 2), and halving it for the parent's scale
    // gives (0, 0, 1).
    EXPECT_THAT(child.LocalPosition(), IsAt(0, 0, 1));
    // Keeping the world placement includes rotation and scale: one unit along the child's z is
    // still one world unit along z.
    EXPECT_THAT(child.TransformPoint({0, 0, 1}), IsAt(3, 2, 4));
    EXPECT_THROW(parent.SetParent(&child), InvalidOperationException);
    // With false the local values are kept instead, so the child jumps to (0, 0, 1) in the world.
    child.SetParent(nullptr, false);
    EXPECT_THAT(child.Position(), IsAt(0, 0, 1));

    // A zero scale cannot be inverted. Since any local offset is multiplied by zero, the child
    // ends up at the parent's position.
    parent.SetLocalScale(Vec3(0));
    child.SetParent(&parent);
    EXPECT_THAT(child.Position(), IsAt(1, 2, 3)) << "a flattened parent must not make it NaN";
}

struct Watcher final : Transform {
    std::string notices;

    void OnAttached() override { notices += "attached "; }
    void OnTransformParentChanging() override { notices += "changing "; }
    void OnTransformParentChanged() override { notices += "changed "; }
    void OnTransformChildrenChanged() override { notices += "children "; }
};

TEST(Transform, AnotherKindTakesItsPlaceAndHearsOfChangesWhileInactive) {
    Transform& root = Make("root");
    const Handle<Transform> plain = Make("middle", &root);
    Transform& last = Make("last", &root);
    Transform& leaf = Make("leaf", plain);
    plain->SetLocalPosition({1, 0, 0});
    root.GetSceneObject().SetActive(false);

    // Adding a transform type to an object replaces its transform: the old handle dies, while the
    // sibling order, children and local position pass to the new one.
    auto& watcher = plain->GetSceneObject().AddComponent<Watcher>();
    EXPECT_FALSE(plain);
    EXPECT_THAT(root.Children(), testing::ElementsAre(&watcher, &last));
    EXPECT_EQ(root.Find("middle/leaf"), &leaf);
    EXPECT_THAT(leaf.Position(), IsAt(1, 0, 0));

    watcher.notices.clear();
    watcher.SetParent(&last);
    // The negative index is clamped to the front, which pushes leaf to index 1.
    Make("second", &watcher).SetSiblingIndex(-5);
    EXPECT_EQ(leaf.SiblingIndex(), 1);
    DestroyImmediate(leaf.GetSceneObject());
    // Reparenting gives the first three notices. Adding, reordering and destroying a child give
    // one "children" each, all while the tree is inactive.
    EXPECT_EQ(watcher.notices, "changing attached changed children children children ");
}

}  // namespace
