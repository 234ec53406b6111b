#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls/ScrollPhysics.h"
#include "engine/ui/core/PointerEvents.h"
#include "engine/ui/core/UIBehaviour.h"
#include "runtime/core/Event.h"

namespace Engine {

/// Shows one page at a time, and slides sideways to the next by drag, flick or wheel. The pages are the active children
/// of its content, each as large as that; in content files the first child is the content.
/// With a toggle template it keeps one toggle for each page in its indicator.
class SnapPager final : public UIBehaviour, public IDragHandler, public IScrollHandler {
public:
    Event<int> PageChanged;

    /// Makes it the last page; one that is a page already only moves.
    void AddToBack(Transform& page);
    [[nodiscard]] int PageCount() const;

    /// The page that is shown, or being slid to.
    [[nodiscard]] int CurrentPage() const { return _page; }
    /// Clamped to the pages. While the pager is inactive it jumps.
    void GoToPanel(int page);

    /// One object for each page, each with an `IToggle`; none without an indicator.
    [[nodiscard]] std::vector<SceneObject*> Toggles();

    [[nodiscard]] bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void OnContentLoaded() override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    void PlacePages() const;
    void SyncToggles();
    void ShowPageOnToggles() const;

    Handle<RectTransform> _content;
    Handle<RectTransform> _indicator;
    Handle<SceneObject> _toggleTemplate;

    int _page = 0;
    /// In thousandths of a page, so that it holds whatever the size.
    ScrollPhysics::Motion _motion;
    std::optional<int> _dragPointer;
    float _draggedThisFrame = 0;
    std::vector<Handle<SceneObject>> _toggles;

    REFLECT(SnapPager, (UIBehaviour), _content, _indicator, _toggleTemplate)
};

}  // namespace Engine
