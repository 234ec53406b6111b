#pragma once

#include <optional>

#include "engine/ui/core/Alignment.h"

namespace Engine {

class RectTransform;

/// What something asks for along one axis. What is unset is left to sources of lower priority.
struct LayoutSize {
    std::optional<float> min;
    std::optional<float> preferred;
    /// Its weight when spare room is shared out.
    std::optional<float> flexible;

    [[nodiscard]] float Min() const { return min.value_or(0); }
    [[nodiscard]] float Preferred() const { return glm::max(Min(), preferred.value_or(0)); }
};

/// Of the sources on one object, a later kind overrules an earlier.
enum class LayoutPriority { Graphic, Group, Rect, Element };

/// A component that has a say in how much room its object gets.
class ILayoutElement {
public:
    /// Children come before their parents. By the vertical pass all widths are settled.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    [[nodiscard]] virtual LayoutSize GetLayoutSize(Axis axis) const = 0;
    [[nodiscard]] virtual LayoutPriority GetLayoutPriority() const = 0;

protected:
    ~ILayoutElement() = default;
};

/// A component that places rects. Parents come before their children.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}

protected:
    ~ILayoutController() = default;
};

/// Places its own rect, before any group on the same object runs.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

/// Places its children.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

/// Runs the layout passes: horizontal input, horizontal set, vertical input, vertical set. They go by each object's own
/// active flag, so a window can be laid out before it is shown.
namespace LayoutRebuilder {

/// Has the layout that the rect takes part in rebuilt before the next drawing. Rects do this themselves when they are
/// resized or switched, or their children change.
void MarkLayoutForRebuild(RectTransform& rect);
/// Lays out the rect and all below it.
void ForceRebuildLayoutImmediate(RectTransform& rect);
/// Rebuilds all that is marked. Inside a rebuild it does nothing.
void Flush();

/// What the enabled sources on the rect's object ask for together, as of the last input pass.
[[nodiscard]] LayoutSize Measure(const RectTransform& rect, Axis axis);
/// The same without the size that the rect itself was given.
[[nodiscard]] LayoutSize MeasureContent(const RectTransform& rect, Axis axis);

/// How many rebuilds there have been.
[[nodiscard]] int64_t RebuildCount();

/// For `RectTransform`: marks it, unless the running rebuild has yet to come to that change anyway.
void NoteResize(RectTransform& rect, bool widthChanged);

}  // namespace LayoutRebuilder
}  // namespace Engine
