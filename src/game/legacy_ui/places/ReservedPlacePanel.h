#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/controls/ScrollRect.h"
#include "game/legacy_ui/places/PlaceGrid.h"
#include "game/legacy_ui/places/ReservedPlace.h"

namespace Generic {

/// A long list in a scroll view. Every element has a cell, but only those in or next to the viewport have a place;
/// the places follow the scrolling in the late update. Sizes are taken at `Show`, and not again.
class ReservedPlacePanel : public Engine::Component, public PlaceGridSettings {
public:
    Engine::Handle<Engine::ScrollRect> scrollRect;
    Engine::Handle<ReservedPlace> placeTemplate;
    /// What `EnsureShowElement` keeps free along the viewport's edges.
    PaddingData showAreaPaddingData;

    /// Lays the list out anew, unscrolled. The places come in the late update.
    void Show(int elementsCount);

    /// Scrolls as little as it must.
    void EnsureShowElement(int elementIndex) const { EnsureShowElement(elementIndex, showAreaPaddingData); }
    void EnsureShowElement(int elementIndex, const PaddingData& areaPadding) const;
    void CenterElement(int elementIndex) const { EnsureShowElement(elementIndex, PaddingData::ViewportCenter()); }

    void ReShowElements() const;
    /// Does nothing for an element that has no place now.
    void ReShowElement(int elementIndex) const;

    /// Where the element's place is or would be, as an anchored position within the content.
    [[nodiscard]] Vec2 GetPlacePosition(int elementIndex) const { return _grid.PlacePosition(elementIndex); }
    /// Null for an element that has no place now.
    [[nodiscard]] ReservedPlace* FindPlace(int elementIndex) const;

protected:
    void Awake() override { placeTemplate->Hide(); }
    virtual void OnInstantiatePlace(ReservedPlace&) {}

    /// Makes a rect a child of the content that is positioned as a place is.
    void PutIntoContent(Engine::RectTransform& rect, Vec2 size) const;

private:
    void LateUpdate() override;

    [[nodiscard]] Engine::RectTransform& Content() const;
    void ReleasePlacesBut(std::span<const int> keptElements);
    void HideFreePlaces() const;
    [[nodiscard]] ReservedPlace& TakePlace();
    void FillCell(int elementIndex, int siblingIndex);

    PlaceGrid _grid;
    std::map<int, Engine::Handle<ReservedPlace>> _indexToElement;
    std::vector<Engine::Handle<ReservedPlace>> _freeElementsBuffer;
    /// Where the content was when the places were last dealt out; none after a `Show`.
    std::optional<Vec2> _lastAnchoredPosition;

    REFLECT(ReservedPlacePanel, (Engine::Component, PlaceGridSettings), scrollRect, placeTemplate, showAreaPaddingData)
};

/// A panel whose places are `T`s. A subclass names `ReservedPlacePanel` in its `REFLECT`.
template <std::derived_from<ReservedPlace> T>
class ReservedPlacePanelOf : public ReservedPlacePanel {
public:
    void OnContentLoaded() override {
        if (!placeTemplate.As<T>()) throw InvalidCastException("The place template is not of this panel's kind.");
    }

protected:
    virtual void OnInstantiatePlace(T&) {}

private:
    void OnInstantiatePlace(ReservedPlace& place) final { OnInstantiatePlace(dynamic_cast<T&>(place)); }
};

}  // namespace Generic
