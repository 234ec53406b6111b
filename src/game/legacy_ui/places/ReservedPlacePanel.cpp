/*
 * Shows a long list with few scene objects, by moving a pool of places from cell to cell as the
 * content scrolls. `Show` builds the grid and frees every place; `LateUpdate` then deals places
 * out for the content's position. A place is kept either in `_indexToElement` or in
 * `_freeElementsBuffer`: `ReleasePlacesBut` moves it to the buffer, and `TakePlace` with
 * `FillCell` brings it back.
 */
#include "game/legacy_ui/places/ReservedPlacePanel.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "game/legacy_ui/base/layout/UiExt.h"

namespace Generic {

using namespace Engine;

namespace {

constexpr float LEAST_MOVE = 1e-5f;

}  // namespace

void ReservedPlacePanel::Show(int elementsCount) {
    GetSceneObject().SetActive(true);
    ReleasePlacesBut({});
    _grid = PlaceGrid(*this, elementsCount, placeTemplate->GetRectTransform().Size(), scrollRect->Viewport().Size());
    _lastAnchoredPosition.reset();
    // `LateUpdate` returns at once for an empty grid, so the places just released must be hidden
    // here.
    if (_grid.IsEmpty()) HideFreePlaces();

    RectTransform& content = Content();
    // `PlaceGrid` measures from lower left corners, so with this pivot its results serve as
    // anchored positions unchanged.
    content.SetPivot(Vec2(0));
    UiExt::SetAnchorPosition(content, Vec2(0), _grid.ContentSize());
    content.SetAnchoredPosition(_grid.StartPosition());
}

void ReservedPlacePanel::EnsureShowElement(int elementIndex, const PaddingData& areaPadding) const {
    Content().SetAnchoredPosition(_grid.PositionShowing(elementIndex, areaPadding, Content().AnchoredPosition()));
}

void ReservedPlacePanel::ReShowElements() const {
    // Over a copy, since a place may have the panel shown anew.
    for (const auto& [index, place] : std::map(_indexToElement)) place->Show(index);
}

void ReservedPlacePanel::ReShowElement(int elementIndex) const {
    if (ReservedPlace* place = FindPlace(elementIndex)) place->Show(elementIndex);
}

ReservedPlace* ReservedPlacePanel::FindPlace(int elementIndex) const {
    const auto found = _indexToElement.find(elementIndex);
    return found != _indexToElement.end() ? found->second.Get() : nullptr;
}

void ReservedPlacePanel::PutIntoContent(RectTransform& rect, Vec2 size) const {
    rect.SetParent(&Content(), false);
    rect.SetPivot(Vec2(0.5f));
    UiExt::SetAnchorPosition(rect, Vec2(0), size);
}

void ReservedPlacePanel::LateUpdate() {
    if (_grid.IsEmpty()) return;
    const Vec2 position = Content().AnchoredPosition();
    // The stored position stays as it is when a move is skipped, so slow scrolling adds up: from
    // 0, steps of 0.000004 are skipped twice and acted on at 0.000012.
    if (_lastAnchoredPosition && glm::distance(position, *_lastAnchoredPosition) < LEAST_MOVE) return;
    _lastAnchoredPosition = position;

    const std::vector<int> visible = _grid.VisibleElements(position);
    // Releasing comes before filling, so that places are reused: when 3, 4, 5 becomes 4, 5, 6, the
    // place of 3 goes to 6. Only those left over are hidden.
    ReleasePlacesBut(visible);
    int siblingIndex = 0;
    for (const int index : visible) {
        if (!FindPlace(index)) FillCell(index, siblingIndex++);
    }
    HideFreePlaces();
}

RectTransform& ReservedPlacePanel::Content() const {
    return Require(scrollRect->GetContent(), "content of a scroll view");
}

void ReservedPlacePanel::ReleasePlacesBut(std::span<const int> keptElements) {
    // The binary search needs `keptElements` in ascending order. An empty span releases every
    // place.
    const auto isReleased = [&](const auto& entry) { return !std::ranges::binary_search(keptElements, entry.first); };
    for (const auto& entry : _indexToElement) {
        if (isReleased(entry)) _freeElementsBuffer.push_back(entry.second);
    }
    std::erase_if(_indexToElement, isReleased);
}

void ReservedPlacePanel::HideFreePlaces() const {
    for (const Handle<ReservedPlace>& place : _freeElementsBuffer) place->Hide();
}

ReservedPlace& ReservedPlacePanel::TakePlace() {
    if (!_freeElementsBuffer.empty()) {
        ReservedPlace& place = *_freeElementsBuffer.back();
        _freeElementsBuffer.pop_back();
        return place;
    }
    ReservedPlace& place = Instantiate(*placeTemplate, &Content());
    PutIntoContent(place.GetRectTransform(), _grid.PlaceSize());
    place.GetTransform().SetAsFirstSibling();
    OnInstantiatePlace(place);
    return place;
}

void ReservedPlacePanel::FillCell(int elementIndex, int siblingIndex) {
    ReservedPlace& place = TakePlace();
    place.GetRectTransform().SetAnchoredPosition(_grid.PlacePosition(elementIndex));
    place.GetTransform().SetSiblingIndex(siblingIndex);
    // Recorded before `Show`, so that `FindPlace` already finds it from within `OnShow`. The
    // neighbours are linked only afterwards.
    _indexToElement[elementIndex] = place;
    place.Show(elementIndex);

    ReservedPlace* previous = FindPlace(elementIndex - 1);
    if (previous) previous->SetupNext(&place);
    place.SetupPrevious(previous);

    ReservedPlace* next = FindPlace(elementIndex + 1);
    if (next) next->SetupPrevious(&place);
    // Null is passed on too, which clears a link left from the element the place showed before.
    place.SetupNext(next);
}

}  // namespace Generic
