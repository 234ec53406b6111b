/*
 * Slides a row of pages until the chosen one fills the content. Calls, drags, the wheel and the
 * toggles settle on _page through GoToPanel, while _motion holds where the row is now. LateUpdate
 * brings the row to the page with a spring, unless a pointer is dragging it. PlacePages derives
 * the place of each page from _motion, and SyncToggles keeps one toggle to a page.
 */
#include "engine/ui/controls/SnapPager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/RectMask.h"
#include "runtime/core/Convert.h"

namespace Engine {
namespace {

constexpr float PAGE = 1000;
/// A release at more than this goes on to the next page, however short the drag was.
constexpr float FLICK_SPEED = 0.6f * PAGE;
constexpr float SLIDING_TIME = 0.35f;

float PositionOf(int page) {
    return static_cast<float>(page) * PAGE;
}

}  // namespace

void SnapPager::AddToBack(Transform& page) {
    page.SetParent(&*_content, false);
    page.SetAsLastSibling();
    PlacePages();
}

int SnapPager::PageCount() const {
    return _content ? CountOf(_content->ActiveChildren()) : 0;
}

// With no pages the result is 0. Toggles are set even when the page stays the same, as a click may
// have switched the current one off. The event comes last, when pages and toggles agree with
// _page.
void SnapPager::GoToPanel(int page) {
    const int old = std::exchange(_page, std::max(std::min(page, PageCount() - 1), 0));
    if (!IsActiveAndEnabled()) _motion = {PositionOf(_page), 0};
    PlacePages();
    SyncToggles();
    ShowPageOnToggles();
    if (_page != old) PageChanged.Invoke(_page);
}

std::vector<SceneObject*> SnapPager::Toggles() {
    SyncToggles();
    return {_toggles.begin(), _toggles.end()};
}

bool SnapPager::AcceptsDrag(Vec2 direction) const {
    return MainAxisOf(direction) == Axis::Horizontal;
}

void SnapPager::OnBeginDrag(const PointerEventData& event) {
    if (!event.IsPrimary() || _dragPointer) return;
    _dragPointer = event.pointerId;
    _motion.velocity = 0;
}

void SnapPager::OnDrag(const PointerEventData& event) {
    const float width = _content->ScreenRect().width;
    if (_dragPointer != event.pointerId || width <= 0) return;
    const ScrollPhysics physics{.max = PositionOf(std::max(PageCount() - 1, 0)), .give = PAGE};
    // Moving left goes forward: -100 pixels over a width of 400 asks for +250, a quarter of a
    // page.
    const float position = physics.Drag(_motion.position, -event.delta.x / width * PAGE);
    // Several drags can come in one frame, so the distance adds up until LateUpdate turns it into
    // a velocity.
    _draggedThisFrame += position - std::exchange(_motion.position, position);
}

void SnapPager::OnEndDrag(const PointerEventData& event) {
    if (_dragPointer != event.pointerId) return;
    _dragPointer.reset();
    // At position 1200 a slow release rounds 1.2 to page 1; at a velocity of 700 the added half
    // makes it 1.7, which rounds to page 2.
    const float lean = std::abs(_motion.velocity) > FLICK_SPEED ? std::copysign(0.5f, _motion.velocity) : 0;
    GoToPanel(Saturate(std::round(_motion.position / PAGE + lean)));
}

void SnapPager::OnScroll(const PointerEventData& event) {
    // A touchpad sends a stream of small notches, which must not leaf through every page.
    if (std::abs(_motion.position - PositionOf(_page)) > PAGE / 10) return;
    GoToPanel(_page + (event.scrollDelta.x > event.scrollDelta.y ? 1 : -1));
}

void SnapPager::OnContentLoaded() {
    GetSceneObject().GetOrAddComponent<Graphic>();
    if (!_content && GetTransform().ChildCount() > 0)
        _content = GetTransform().GetChild(0).GetComponent<RectTransform>();
    if (!_content) throw InvalidOperationException("A pager needs a child that holds its pages.");
    _content->GetSceneObject().GetOrAddComponent<RectMask>();
    FindPart(_indicator, "Indicator");
}

// An unfinished drag or slide is dropped, so the pager comes back resting on its page.
void SnapPager::OnDisable() {
    _dragPointer.reset();
    _motion = {PositionOf(_page), 0};
}

void SnapPager::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (_dragPointer) {
        _motion.velocity = ScrollPhysics::Track(_motion.velocity, _draggedThisFrame, deltaTime);
    } else {
        // When pages go away and _page is past the end, going to it again clamps it and raises the
        // event. Page 0 cannot go lower, so an empty pager skips this.
        if (_page > 0 && _page >= PageCount()) GoToPanel(_page);
        _motion = ScrollPhysics::Spring(_motion, PositionOf(_page), SLIDING_TIME, deltaTime);
    }
    _draggedThisFrame = 0;
    PlacePages();
    SyncToggles();
}

void SnapPager::PlacePages() const {
    if (!_content) return;
    // At position 1500 the first three pages start at -1.5, -0.5 and 0.5 widths.
    float left = -_motion.position / PAGE;
    for (RectTransform* page : _content->ActiveChildren()) {
        page->SetAnchors({0, 0}, {1, 1});
        page->SetSizeDelta({0, 0});
        page->SetAnchoredPosition({left++ * _content->Size().x, 0});
    }
}

void SnapPager::SyncToggles() {
    const int count = PageCount();
    if (!_indicator || !_toggleTemplate || CountOf(_toggles) == count) return;

    for (; CountOf(_toggles) > count; _toggles.pop_back()) DestroyImmediate(_toggles.back().Get());
    while (CountOf(_toggles) < count) {
        SceneObject& object = Instantiate(*_toggleTemplate, _indicator.Get());
        object.SetActive(true);
        // Each toggle keeps its own index, which stays right because toggles are removed from the
        // back. Switching the current one off goes to the current page, which switches it on
        // again.
        const auto choose = [this, page = CountOf(_toggles)](bool isOn) { GoToPanel(isOn ? page : _page); };
        Require(object.GetComponent<IToggle>(), "toggle of a pager").ValueChangedEvent().Add({Guard(), choose});
        _toggles.emplace_back(object);
    }
    ShowPageOnToggles();
}

// Must not notify: the event would call GoToPanel, which comes back here.
void SnapPager::ShowPageOnToggles() const {
    // The chosen one first: a group of toggles refuses to let its last one go off.
    if (_page < CountOf(_toggles)) _toggles[_page]->GetComponent<IToggle>()->SetIsOnWithoutNotify(true);
    for (int i = 0; i < CountOf(_toggles); ++i) _toggles[i]->GetComponent<IToggle>()->SetIsOnWithoutNotify(i == _page);
}

}  // namespace Engine
