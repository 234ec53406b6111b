#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/core/PointerEvents.h"
#include "engine/ui/core/RectOffset.h"
#include "generic/helpers/Incrementer.h"
#include "infrastructure/ui/scroll/ScrollCurves.h"
#include "infrastructure/ui/scroll/ScrollSizeModel.h"
#include "infrastructure/ui/scroll/UIScrollItemLayout.h"

namespace Engine {
class LinearLayoutGroup;
class ScrollRect;
class Scrollbar;
}  // namespace Engine

namespace Infrastructure {

class UIScrollLayout;

/// What a scroll layout asks about the items that it shows.
class IScrollListDelegate {
public:
    [[nodiscard]] virtual int GetNumberOfItems(const UIScrollLayout& scroller) const = 0;
    /// Along the scroll axis, without spacing.
    [[nodiscard]] virtual float GetCellSize(const UIScrollLayout& scroller, int dataIndex) const = 0;
    /// A cell from `UIScrollLayout::GetCell`, filled with the item.
    virtual UIScrollItemLayout& GetCell(UIScrollLayout& scroller, int dataIndex, int cellIndex) = 0;

protected:
    ~IScrollListDelegate() = default;
};

enum class ScrollDirectionEnum { Vertical, Horizontal };
REFLECT_ENUM(ScrollDirectionEnum, Vertical, Horizontal)

enum class ScrollbarVisibilityEnum { OnlyIfNeeded, Always, Never };
REFLECT_ENUM(ScrollbarVisibilityEnum, OnlyIfNeeded, Always, Never)

/// How the leading padding is chosen: as authored, to centre the first cell, or to centre content that does not fill
/// the view.
enum class PaddingMode { None, Center, CenterByContent };
REFLECT_ENUM(PaddingMode, None, Center, CenterByContent)

/// A cell's leading or trailing edge.
enum class CellPositionEnum { Before, After };

/// Which of an item's repeats a jump in a looping list goes to.
enum class LoopJumpDirectionEnum { Closest, Up, Down };

/// Where a jump leaves its item: the point `cellOffset` of the way through the cell, `scrollOffset` of the way through
/// the viewport.
struct ScrollAim {
    float scrollOffset = 0;
    float cellOffset = 0;
    bool useSpacing = true;
    LoopJumpDirectionEnum loopJumpDirection = LoopJumpDirectionEnum::Closest;
};

/// How a jump gets there.
struct ScrollMove {
    ScrollTweenType tweenType = ScrollTweenType::immediate;
    /// In unscaled seconds.
    float time = 0;
    Action onComplete = {};
    /// Whether the move that this one cuts short still gets its `onComplete`.
    bool completeCachedTween = true;
    /// Places the cells in the move's last step, instead of when the scroll view reports it.
    bool forceCalculateRange = false;
};

/// A list along one axis that keeps cells only for the items in view; two spacers stand in for all the others, so a
/// frame costs the same however long the list is. Its own rect is the viewport. Call `Initialize`, then `SetDelegate`.
///
/// A position is a distance from the content's top or left edge. A cell index equals the item's data index, except in a
/// looping list, which lays the items out in several passes and jumps by one pass whenever it drifts out of the middle.
class UIScrollLayout : public UIBaseLayout, public Engine::IDragHandler {
public:
    using TweenType = ScrollTweenType;

    static constexpr std::string_view CONTAINER_NAME = "Content";

    /// Whether the list's widget plays the first second of `scrollSequence` over the scroll range.
    bool useScrollSequence = false;
    AuthoredSequence scrollSequence;

    float spacing = 0;
    Engine::RectOffset padding;
    PaddingMode paddingMode = PaddingMode::None;
    bool loopWhileDragging = true;
    /// 0 for no limit.
    float maxVelocity = 0;

    /// The `ScrollAim::cellOffset` and `ScrollAim::scrollOffset` of `TweenTo` and of snaps.
    float cellCenterNormalizedOffset = 0;
    float cellTweenToNormalizedOffset = 0;

    /// Whether a scroll that has slowed to `snapVelocityThreshold` settles on the cell `snapWatchOffset` of the way
    /// through the viewport.
    bool snapping = false;
    float snapVelocityThreshold = 50;
    float snapWatchOffset = 0;
    bool snapUseItemSpacing = false;
    TweenType snapTweenType = TweenType::immediate;
    float snapTweenTime = 0;
    bool snapWhileDragging = false;
    /// Also snap when a resting pointer lets go.
    bool forceSnapOnEndDrag = false;
    /// A move during which a drag begins runs its time, but then neither lands nor completes.
    bool interruptTweeningOnDrag = false;

    /// Keeps the scroll view's authored content, switched off, so that the cell template can lie in it.
    bool preserveTemplate = false;
    /// The strip of pages that goes with this list, if any.
    Handle<UIScrollLayout> pagination;

    // Each of these holds one handler: the widget that drives the layout.
    ActionOf<UIScrollItemLayout&> cellVisibilityChanged;
    ActionOf<UIScrollItemLayout&> cellWillRecycled;
    ActionOf<UIScrollLayout&, UIScrollItemLayout&> cellInstantiated;
    ActionOf<UIScrollLayout&, UIScrollItemLayout&> cellReused;
    /// With the scroll view's normalized position, and the scroll position.
    ActionOf<UIScrollLayout&, Vec2, float> scrollScrolled;
    /// With the cell index, the data index, and the cell if it is placed.
    ActionOf<UIScrollLayout&, int, int, UIScrollItemLayout*> scrollSnapped;
    /// With the data index. After `scrollSnapped`, for a snap that takes no time.
    ActionOf<UIScrollLayout&, int> scrollBeganSnapping;
    ActionOf<UIScrollLayout&, bool> scrollScrollingChanged;
    ActionOf<UIScrollLayout&, bool> scrollTweeningChanged;
    ActionOf<const Engine::PointerEventData&> beginDrag;
    ActionOf<const Engine::PointerEventData&> endedDrag;

    /// Builds the container and the spacers, once.
    void Initialize();

    [[nodiscard]] IScrollListDelegate* GetDelegate() const { return _delegate; }
    /// The next frame reloads from the start. It is not owned: take it out before it dies.
    void SetDelegate(IScrollListDelegate* delegate);
    [[nodiscard]] int NumberOfItems() const { return _delegate ? _delegate->GetNumberOfItems(*this) : 0; }

    /// Recycles all cells, measures the items again and shows those at a normalized position.
    void ReloadData(float scrollPositionFactor = 0);
    /// Measures the items again, keeping the cells that stay in view.
    void Resize(bool keepPosition);
    /// Changes the gap between the cells, but not `spacing`, which positions are reckoned with.
    void UpdateSpacing(float value);
    /// Adds and recycles cells if the view has moved on.
    void RefreshActive();

    // Sizes and positions.

    [[nodiscard]] ScrollDirectionEnum ScrollDirection() const { return _scrollDirection; }
    [[nodiscard]] Engine::Axis ScrollAxis() const;
    [[nodiscard]] float ViewportSize() const;
    [[nodiscard]] float ScrollRectSize() const { return ViewportSize(); }
    [[nodiscard]] float ContentSize() const;
    /// The content without its paddings.
    [[nodiscard]] float ScrollSize() const;
    /// How far it can scroll.
    [[nodiscard]] float ActiveCellsSize() const;

    [[nodiscard]] float ScrollPosition() const { return _scrollPosition; }
    /// Clamped unless it loops. The cells follow when the scroll view reports the move, late in the frame.
    void SetScrollPosition(float position);
    void SetScrollPositionImmediately(float position);
    [[nodiscard]] float NormalizedScrollPosition() const;
    /// To the start of a horizontal list, and to the END of a vertical one.
    void ResetScroll();

    [[nodiscard]] int GetCellIndexAtPosition(float position) const;
    [[nodiscard]] int GetMiddleCellDataIndex() const;
    [[nodiscard]] float GetScrollPositionForCellIndex(int cellIndex, CellPositionEnum edge, bool clamp) const;
    [[nodiscard]] float GetScrollPositionForDataIndex(int dataIndex, CellPositionEnum edge) const;
    /// The position at which the item stands as `aim` says.
    [[nodiscard]] float GetCellRelativePosition(int dataIndex, const ScrollAim& aim) const;

    /// Cells stay placed this far beyond the viewport.
    [[nodiscard]] float LookAheadBefore() const { return _lookAheadBefore; }
    void SetLookAheadBefore(float distance) { _lookAheadBefore = std::abs(distance); }
    [[nodiscard]] float LookAheadAfter() const { return _lookAheadAfter; }
    void SetLookAheadAfter(float distance) { _lookAheadAfter = std::abs(distance); }

    [[nodiscard]] ScrollbarVisibilityEnum ScrollbarVisibility() const { return _scrollbarVisibility; }
    void SetScrollbarVisibility(ScrollbarVisibilityEnum visibility);

    [[nodiscard]] Engine::ScrollRect& GetScrollRect() const;
    [[nodiscard]] Engine::RectTransform* Container() const;
    [[nodiscard]] Engine::LayoutElement* FirstPadder() const;
    [[nodiscard]] Engine::LayoutElement* LastPadder() const;

    // Cells.

    [[nodiscard]] UIScrollItemLayout* GetTemplate() const { return _template; }
    /// The recycled cell of that template which has waited longest, or else a new one.
    UIScrollItemLayout& GetCell(const UIScrollItemLayout& cellTemplate);
    /// The first placed cell that shows the item, or null.
    [[nodiscard]] UIScrollItemLayout* GetCellAtDataIndex(int dataIndex) const;
    /// The placed cells, by ascending cell index.
    [[nodiscard]] std::span<const Handle<UIScrollItemLayout>> ActiveCells() const { return _activeCells; }
    [[nodiscard]] int StartCellIndex() const { return _window.start; }
    [[nodiscard]] int EndCellIndex() const { return _window.end; }
    [[nodiscard]] int StartDataIndex() const { return ToDataIndex(_window.start); }
    [[nodiscard]] int EndDataIndex() const { return ToDataIndex(_window.end); }

    /// Visits the placed cells of type `T`; none while a looping list shows its seam.
    template <std::derived_from<UIScrollItemLayout> T>
    void ExecuteOnVieweditems(const ActionOf<T&>& action) const {
        for (int dataIndex = StartDataIndex(); dataIndex <= EndDataIndex(); ++dataIndex) {
            if (auto* cell = dynamic_cast<T*>(GetCellAtDataIndex(dataIndex))) action.TryInvoke(*cell);
        }
    }
    void RefreshActiveCells() const;

    /// These destroy cells without telling anyone.
    void ClearAll();
    void ClearActive();
    void ClearRecycled();

    // Looping.

    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    void ToggleLoop() { SetLoop(!_loop); }
    void IgnoreLoopJump(bool ignore) { _ignoreLoopJump = ignore; }

    // Motion.

    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity) const;
    [[nodiscard]] float LinearVelocity() const;
    void SetLinearVelocity(float velocity) const;
    [[nodiscard]] bool IsScrolling() const { return _isScrolling; }
    /// Whether a move that takes time is under way.
    [[nodiscard]] bool IsTweening() const { return _isTweening; }

    /// Moves to the item with the layout's own aim. While the object is inactive the latest such move waits.
    void TweenTo(int dataIndex, ScrollMove move);
    /// Drops the move that waits.
    void ClearTween() { _cachedTween.reset(); }
    /// Drops the move that waits and the one under way; neither completes.
    void CancelMoves();
    void JumpToDataIndex(int dataIndex, const ScrollAim& aim, ScrollMove move);

    /// Settles on the cell at `GetSnapPosition`.
    void Snap();
    [[nodiscard]] float GetSnapPosition() const;

    [[nodiscard]] bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override { _dragPrevPos = event.position; }
    void OnEndDrag(const Engine::PointerEventData& event) override;
    void OnContentLoaded() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    enum class ListPositionEnum { First, Last };

    /// Cell indexes; `end` is the last one inside.
    struct Window {
        int start = 0;
        int end = 0;

        bool operator==(const Window&) const = default;
    };

    /// The home pass of a looping list.
    struct LoopGeometry {
        int firstCellIndex = 0;
        float firstScrollPosition = 0;
        float lastScrollPosition = 0;
        float firstJumpTrigger = 0;
        float lastJumpTrigger = 0;
    };

    struct Tween {
        TweenType type;
        float time;
        float start;
        float end;
        bool forceCalculateRange;
        float elapsed = 0;
        bool isInterrupted = false;
    };

    struct DeferredMove {
        int dataIndex;
        ScrollMove move;
    };

    // UIScrollLayout.cpp
    [[nodiscard]] bool IsVertical() const { return _scrollDirection == ScrollDirectionEnum::Vertical; }
    [[nodiscard]] float LeadingPadding() const;
    [[nodiscard]] float TotalPadding() const;
    [[nodiscard]] int ToDataIndex(int cellIndex) const;
    void CreateContainer();
    void ApplyDirection() const;
    void AddCellSizes();
    void TryUpdatePaddingByMode();
    void MoveScrollRect(float normalizedPosition) const;
    void OnScrollRectValueChanged(Vec2 value);

    // UIScrollLayoutCells.cpp
    [[nodiscard]] Window CalculateWindow() const;
    void ResetVisibleCells();
    void AddCell(int cellIndex, ListPositionEnum listPosition);
    void RecycleCell(UIScrollItemLayout& cell);
    void RecycleAllCells();
    void SetPadders() const;

    // UIScrollLayoutLoop.cpp
    void AddLoopPasses();
    void CalculateLoopPositions();
    void TryLoopJump();
    [[nodiscard]] float ChooseLoopPosition(int dataIndex, float shift, const ScrollAim& aim) const;

    // UIScrollLayoutMotion.cpp
    void UpdateScrollingState();
    void RunDeferredMove();
    void TrySnap();
    void EndSnap();
    void SnapJumpComplete();
    void StartTween(float target, ScrollMove move);
    Engine::Routine TweenPosition(uint64_t tweenNumber);
    void StepTween();
    void FinishTween();
    void HaltTween();
    void StopTween(bool complete);
    void ReportTweening(bool isTweening);

    Handle<Engine::ScrollRect> _scrollRect;
    ScrollDirectionEnum _scrollDirection = ScrollDirectionEnum::Vertical;
    bool _loop = false;
    Handle<UIScrollItemLayout> _template;
    ScrollbarVisibilityEnum _scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;

    bool _initialized = false;
    bool _reloadData = false;
    IScrollListDelegate* _delegate = nullptr;
    Handle<Engine::Scrollbar> _scrollbar;
    Handle<Engine::RectTransform> _container;
    Handle<Engine::LinearLayoutGroup> _layoutGroup;
    Handle<Engine::LayoutElement> _firstPadder;
    Handle<Engine::LayoutElement> _lastPadder;
    Engine::RectOffset _defaultPadding;
    Subscription _valueChanges;

    ScrollSizeModel _cellSizes;
    float _scrollPosition = 0;
    float _lookAheadBefore = 0;
    float _lookAheadAfter = 0;
    Window _window;
    std::vector<Handle<UIScrollItemLayout>> _activeCells;
    std::vector<Handle<UIScrollItemLayout>> _recycledCells;  // oldest first
    Generic::Incrementer _incrementer;

    LoopGeometry _loopGeometry;
    float _singleLoopGroupSize = 0;
    float _lastScrollRectSize = 0;
    bool _lastLoop = false;
    bool _ignoreLoopJump = false;

    bool _isScrolling = false;
    bool _isTweening = false;
    std::optional<Tween> _tween;
    /// Tells the routine of the present tween from those of earlier ones.
    uint64_t _tweenNumber = 0;
    /// Outlasts a tween that was interrupted or switched off, so that the next move can still complete it.
    Action _tweenComplete;
    std::optional<DeferredMove> _cachedTween;

    int _snapCellIndex = 0;
    int _snapDataIndex = 0;
    bool _snapJumping = false;
    bool _snapInertia = false;

    int _dragFingerCount = 0;
    bool _snapBeforeDrag = false;
    bool _loopBeforeDrag = false;
    Vec2 _dragPrevPos{0};

    REFLECT(UIScrollLayout, (UIBaseLayout), useScrollSequence, scrollSequence, _scrollRect, _scrollDirection, spacing,
            padding, paddingMode, _loop, loopWhileDragging, maxVelocity, cellCenterNormalizedOffset,
            cellTweenToNormalizedOffset, _scrollbarVisibility, snapping, snapVelocityThreshold, snapWatchOffset,
            snapUseItemSpacing, snapTweenType, snapTweenTime, snapWhileDragging, forceSnapOnEndDrag,
            interruptTweeningOnDrag, preserveTemplate, _template, pagination)
};

}  // namespace Infrastructure
