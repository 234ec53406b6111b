/*
 * Holds layout wishes that are set by hand and offers them to the layout as one more element, with
 * a priority of its own. Each setter goes through `SetLayoutProperty`, and switching the component
 * on or off marks the layout for rebuild. The sizes are read through `GetLayoutSize`, whereas the
 * ignore flag is read by the parent's `LayoutGroup` as it gathers its children.
 */
#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

/// Overrules what else on its object asks for room, or takes the object out of its parent's layout.
/// A negative value is unset.
class LayoutElement final : public UIBehaviour, public ILayoutElement {
public:
    [[nodiscard]] bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutProperty(_ignoreLayout, ignore); }

    [[nodiscard]] float MinWidth() const { return _minWidth; }
    void SetMinWidth(float width) { SetLayoutProperty(_minWidth, width); }
    [[nodiscard]] float MinHeight() const { return _minHeight; }
    void SetMinHeight(float height) { SetLayoutProperty(_minHeight, height); }
    [[nodiscard]] float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { SetLayoutProperty(_preferredWidth, width); }
    [[nodiscard]] float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { SetLayoutProperty(_preferredHeight, height); }
    [[nodiscard]] float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float weight) { SetLayoutProperty(_flexibleWidth, weight); }
    [[nodiscard]] float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float weight) { SetLayoutProperty(_flexibleHeight, weight); }

    [[nodiscard]] LayoutSize GetLayoutSize(Axis axis) const override;
    [[nodiscard]] LayoutPriority GetLayoutPriority() const override { return LayoutPriority::Element; }

private:
    void OnEnable() override { MarkLayoutForRebuild(); }
    // Needed because a disabled element no longer hides its object from the parent group, so the
    // object may have to be given room again.
    void OnDisable() override { MarkLayoutForRebuild(); }

    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    // A weight, not a length. A linear group shares spare room by it along its direction; across
    // it, a weight above 0 fills the breadth. An explicit 0 is not the same as unset, which lets
    // the group's force expand step in.
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;

    REFLECT(LayoutElement, (UIBehaviour), _ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight,
            _flexibleWidth, _flexibleHeight)
};

}  // namespace Engine
