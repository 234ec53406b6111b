/*
 * Collects the roots of changed layouts and rebuilds them in the frame's layout phase. Marking
 * climbs to the outermost rect whose layout is affected, and a flush works through the marks from
 * the top of the hierarchy down. A rebuild gathers sizes from the children up, then places from
 * the parent down, one axis after the other. While it runs, resizes inside its tree are noted on
 * it instead of being marked, and may cause a second run.
 */
#include "engine/ui/core/Layout.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/FrameLoop.h"
#include "engine/ui/core/RectTransform.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine::LayoutRebuilder {
namespace {

/// Components that keep marking each other are left for the next frame after this many rounds.
constexpr int MAX_ROUNDS = 8;

struct Rebuild {
    RectTransform* root = nullptr;
    Axis axis = Axis::Horizontal;
    bool isFittingSelf = false;
    /// A size changed after the passes had already relied on it.
    bool isUnsettled = false;
};

// `running` points to a `Rebuild` on the stack of `ForceRebuildLayoutImmediate` and is null
// outside of one.
struct State {
    std::unordered_set<Handle<RectTransform>> marked;
    Rebuild* running = nullptr;
    int64_t rebuildCount = 0;
    Subscription everyFrame = FrameLoop::On(FramePhase::Layout).Subscribe(&Flush);
};

/// By index, since `visit` may add components.
template <class T, class Visit>
void ForEachEnabled(const RectTransform& rect, Visit visit) {
    const SceneObject& object = rect.GetSceneObject();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i];
        if (auto* match = dynamic_cast<T*>(component); match && component->Enabled()) visit(*match);
    }
}

template <class T>
bool Has(const RectTransform* rect) {
    bool found = false;
    if (rect) ForEachEnabled<T>(*rect, [&found](const T&) { found = true; });
    return found;
}

// Climbs as long as the parent has an enabled group. For a row in a list in a plain panel the root
// is the list.
RectTransform& LayoutRootOf(RectTransform& rect) {
    return Has<ILayoutGroup>(rect.ParentRect()) ? LayoutRootOf(*rect.ParentRect()) : rect;
}

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

// Runs before the passes, so marks that are made during them remain for the next round.
void Unmark(RectTransform& rect) {
    Static<State>().marked.erase(rect);
    for (RectTransform* child : rect.ActiveChildren()) Unmark(*child);
}

void CalculateInput(const RectTransform& rect, Axis axis) {
    for (const RectTransform* child : rect.ActiveChildren()) CalculateInput(*child, axis);
    ForEachEnabled<ILayoutElement>(rect, [axis](ILayoutElement& element) {
        axis == Axis::Horizontal ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

void SetLayout(const RectTransform& rect, Rebuild& rebuild) {
    const auto run = [&rebuild](ILayoutController& controller) {
        rebuild.axis == Axis::Horizontal ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    };
    // Lets `NoteResize` tell a rect that sizes itself from one that is sized by its group.
    rebuild.isFittingSelf = true;
    ForEachEnabled<ILayoutSelfController>(rect, run);
    rebuild.isFittingSelf = false;
    ForEachEnabled<ILayoutGroup>(rect, run);
    for (const RectTransform* child : rect.ActiveChildren()) SetLayout(*child, rebuild);
}

void RunPasses(Rebuild& rebuild) {
    for (const Axis axis : AXES) {
        rebuild.axis = axis;
        CalculateInput(*rebuild.root, axis);
        SetLayout(*rebuild.root, rebuild);
    }
}

/// Outermost first, so that a rebuild makes those below it needless.
std::vector<Handle<RectTransform>> MarkedInOrder() {
    auto& marked = Static<State>().marked;
    // Destroyed rects must go before the sort, which follows their parents. The id settles equal
    // depths, so the order does not depend on the hash set.
    std::erase_if(marked, [](const Handle<RectTransform>& rect) { return !rect; });
    std::vector<Handle<RectTransform>> roots(marked.begin(), marked.end());
    std::ranges::sort(roots, {}, [](const auto& rect) { return std::pair(DepthOf(*rect), rect.InstanceId()); });
    return roots;
}

LayoutSize Combine(const RectTransform& rect, Axis axis, const ILayoutElement* except) {
    std::vector<const ILayoutElement*> sources;
    ForEachEnabled<ILayoutElement>(rect, [&](const ILayoutElement& source) {
        if (&source != except) sources.push_back(&source);
    });
    // Ascending, so later sources overwrite earlier ones field by field. A graphic with min 20 and
    // preferred 100 under an element with preferred 60 gives min 20 and preferred 60. A value of 0
    // that is set also overrules.
    std::ranges::sort(sources, {}, &ILayoutElement::GetLayoutPriority);

    LayoutSize total;
    for (const ILayoutElement* source : sources) {
        const LayoutSize size = source->GetLayoutSize(axis);
        if (size.min) total.min = size.min;
        if (size.preferred) total.preferred = size.preferred;
        if (size.flexible) total.flexible = size.flexible;
    }
    return total;
}

}  // namespace

void MarkLayoutForRebuild(RectTransform& rect) {
    if (!rect.GetSceneObject().GetScene()) return;
    RectTransform& root = LayoutRootOf(rect);
    // A root without a controller has nothing that would place it or its children.
    if (Has<ILayoutController>(&root)) Static<State>().marked.emplace(root);
}

void NoteResize(RectTransform& rect, bool widthChanged) {
    Rebuild* running = Static<State>().running;
    if (!running || !LayoutRootOf(rect).IsChildOf(*running->root)) return MarkLayoutForRebuild(rect);

    // The parent group has already placed this rect by its former size.
    const bool surprisesGroup = running->isFittingSelf && Has<ILayoutGroup>(rect.ParentRect());
    // A new width during the vertical axis comes too late for the horizontal passes. A new height
    // during the horizontal axis needs no note, as the vertical passes are still to come.
    running->isUnsettled |= surprisesGroup || (widthChanged && running->axis == Axis::Vertical);
}

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    State& state = Static<State>();
    Rebuild rebuild{.root = &rect};
    // Puts the outer rebuild back on leaving, also after an exception. Otherwise `running` would
    // point to a dead object and `Flush` would stop working.
    const Subscription restore([&state, outer = std::exchange(state.running, &rebuild)] { state.running = outer; });

    ++state.rebuildCount;
    Unmark(rect);
    RunPasses(rebuild);
    // Runs again once at most, so components that keep upsetting each other cannot loop here.
    if (rebuild.isUnsettled) RunPasses(rebuild);
}

void Flush() {
    State& state = Static<State>();
    for (int round = 0; round < MAX_ROUNDS && !state.running && !state.marked.empty(); ++round) {
        for (const Handle<RectTransform>& root : MarkedInOrder()) {
            // An earlier rebuild in this round may have destroyed this root or covered it and
            // taken its mark.
            if (root && state.marked.contains(root))
                Log::Catching([&root] { ForceRebuildLayoutImmediate(*root); }, root->Name());
        }
    }
}

LayoutSize Measure(const RectTransform& rect, Axis axis) {
    return Combine(rect, axis, nullptr);
}

LayoutSize MeasureContent(const RectTransform& rect, Axis axis) {
    // The rect is itself a source, and overrules graphics and groups. Leaving it out keeps its
    // present size from hiding what the content asks for.
    return Combine(rect, axis, &rect);
}

int64_t RebuildCount() {
    return Static<State>().rebuildCount;
}

}  // namespace Engine::LayoutRebuilder
