/*
 * Collects what the canvases show, and uses the same kind of list for drawing and for hits.
 * Collect walks each active root canvas down its tree with a CanvasState that components modify,
 * and gathers graphics in layers; the sorted layers become one list from back to front. Draw goes
 * through it forwards and Raycast backwards, so the topmost hit is found first. The list is built
 * anew for each use, as it holds plain pointers to the graphics.
 */
#include "engine/ui/core/Canvases.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/draw2d/Batch2D.h"
#include "engine/render/draw2d/Overlays.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/core/Graphic.h"
#include "runtime/core/Static.h"

namespace Engine {
namespace {

struct Registry {
    std::vector<Handle<Canvas>> canvases;
    Subscription pointers = FrameLoop::On(FramePhase::PointerEvents).Subscribe(&EventSystem::ProcessInput);
    Subscription drawing = Overlays::Drawing().Subscribe(&Canvases::Draw);
};

Rect WholeScreen() {
    return Rect::FromMinMax({0, 0}, Screen::Size());
}

/// The camera's projection around the canvas, as a linear map. None when the canvas is not before the camera.
std::optional<Mat4> ViewThroughCamera(const Canvas& canvas) {
    const Camera* camera = canvas.WorldCamera() ? canvas.WorldCamera().Get() : Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 origin = canvas.GetTransform().Position();
    const Vec3 projected = camera->WorldToScreenPoint(origin);
    if (projected.z <= camera->nearClipPlane) return std::nullopt;

    // The slope is measured over a hundredth of the depth: at depth 20 the step is 0.2, and a
    // shift of 10 pixels means 50 pixels to the unit.
    const float step = projected.z / 100;
    // Takes the canvas's own rotation off an offset and puts the camera's on.
    const Quat turn = canvas.FacesCamera()
                          ? camera->GetTransform().Rotation() * glm::conjugate(canvas.GetTransform().Rotation())
                          : Quat();
    Mat4 view(0);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 along(0);
        along[axis] = step;
        const Vec3 beside = origin + turn * along;
        view[axis] = Vec4(Vec2(camera->WorldToScreenPoint(beside) - projected) / step, 0, 0);
    }
    // Chosen so that the canvas's origin lands on its projected point.
    view[3] = Vec4(Vec2(projected), 0, 1) - view * Vec4(origin, 0);
    return view;
}

/// Walks the canvases, and gives each that sorts by itself a layer of its own.
class Collector {
public:
    void AddRoot(const Canvas& canvas) {
        CanvasState state{.clip = WholeScreen()};
        _isOnScreen = canvas.Mode() != CanvasMode::World;
        if (_isOnScreen) {
            state.ClipTo(canvas.GetRectTransform().ScreenRect());
        } else if (const auto view = ViewThroughCamera(canvas)) {
            state.view = *view;
        } else {
            return;
        }
        _rootClip = state.clip;
        Visit(canvas.GetTransform(), state, AddLayer(canvas, true));
    }

    std::vector<CanvasItem> TakeItems() {
        // False sorts before true, so canvases in the world come under those on the screen,
        // whatever their order. Layers of equal order stay as they were found.
        std::ranges::sort(_layers, {},
                          [](const Layer& layer) { return std::tuple(layer.isOnScreen, layer.order, layer.index); });
        std::vector<CanvasItem> items;
        for (Layer& layer : _layers) {
            for (CanvasItem& item : layer.items) item.state.blocksRaycasts &= layer.takesPointers;
            items.insert(items.end(), layer.items.begin(), layer.items.end());
        }
        return items;
    }

private:
    struct Layer {
        bool isOnScreen = true;
        int order = 0;
        size_t index = 0;
        bool takesPointers = true;
        std::vector<CanvasItem> items;
    };

    size_t AddLayer(const Canvas& canvas, bool isRoot) {
        const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
        // A canvas in the world takes no pointers. On the screen its raycaster decides, and
        // without one only a root takes them.
        const bool takesPointers = _isOnScreen && (raycaster ? raycaster->Enabled() : isRoot);
        _layers.push_back({_isOnScreen, canvas.SortingOrder(), _layers.size(), takesPointers});
        return _layers.size() - 1;
    }

    // The state is a copy, so changes reach what is below but not the siblings. The layer is an
    // index because nested canvases may add layers, which can move the vector's contents.
    void Visit(const Transform& transform, CanvasState state, size_t layer) {
        const auto components = transform.GetSceneObject().Components();
        // All modifiers run before the first graphic is recorded, so a group listed after a
        // graphic on the same object still counts for it.
        for (Component* component : components) {
            const auto* behaviour = dynamic_cast<UIBehaviour*>(component);
            if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->Modify(state);
        }
        for (Component* component : components) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            CanvasItem& item = _layers[layer].items.emplace_back(CanvasItem{graphic, state});
            // Only the item's copy changes; the children keep their clip.
            if (graphic->FillsScreen()) item.state.clip = WholeScreen();
        }
        for (const Transform* child : transform.Children()) {
            if (child->GetSceneObject().ActiveInHierarchy()) VisitChild(*child, state, layer);
        }
    }

    void VisitChild(const Transform& child, CanvasState state, size_t layer) {
        if (const auto* canvas = child.GetComponent<Canvas>()) {
            // A disabled canvas hides its whole subtree.
            if (!canvas->Enabled()) return;
            if (canvas->OverrideSorting()) {
                layer = AddLayer(*canvas, false);
                // Goes back to the root's clip, while alpha and the rest of the state still carry
                // over.
                state.clip = _rootClip;
            }
        }
        Visit(child, state, layer);
    }

    std::vector<Layer> _layers;
    bool _isOnScreen = true;
    Rect _rootClip;
};

bool IsHit(const CanvasItem& item, Vec2 point) {
    const Graphic& graphic = *item.graphic;
    if (!graphic.RaycastTarget() || !item.state.blocksRaycasts || !item.state.clip.Contains(point)) return false;
    // A graphic that fills the screen is hit wherever its clip allows, whatever its rect.
    return graphic.FillsScreen() || graphic.GetRectTransform().ContainsScreenPoint(point);
}

void DrawItem(Batch2D& batch, const CanvasItem& item) {
    const Graphic& graphic = *item.graphic;
    const RectTransform& rect = graphic.GetRectTransform();
    const bool fills = graphic.FillsScreen();
    batch.SetTransform(fills ? Transform2D() : Transform2D::From(item.state.view * rect.LocalToWorld()));
    batch.SetGreyscale(item.state.greyscale);
    graphic.Draw(batch, fills ? WholeScreen() : rect.GetRect(), item.state.alpha);
}

}  // namespace

// Rects that do not meet give an empty one instead of a negative size: 0 to 100 against 150 to 200
// becomes 150 to 150.
void CanvasState::ClipTo(const Rect& pixels) {
    const Vec2 min = glm::max(clip.Min(), pixels.Min());
    clip = Rect::FromMinMax(min, glm::max(min, glm::min(clip.Max(), pixels.Max())));
}

std::vector<CanvasItem> Canvases::Collect() {
    auto& canvases = Static<Registry>().canvases;
    std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });

    Collector collector;
    for (const Canvas* canvas : canvases) {
        // Nested canvases are registered too, but the walk from their root reaches them; adding
        // them here would show them twice.
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) collector.AddRoot(*canvas);
    }
    return collector.TakeItems();
}

Graphic* Canvases::Raycast(Vec2 screenPoint) {
    const std::vector<CanvasItem> items = Collect();
    const auto hit =
        std::find_if(items.rbegin(), items.rend(), [=](const auto& item) { return IsHit(item, screenPoint); });
    return hit == items.rend() ? nullptr : hit->graphic;
}

void Canvases::Draw(Batch2D& batch) {
    // Comes before Collect, which reads the rects for its clips.
    LayoutRebuilder::Flush();

    Rect clip = WholeScreen();
    batch.PushClip(clip);
    for (const CanvasItem& item : Collect()) {
        if (item.state.alpha <= 0) continue;
        // One clip is on the stack at a time, swapped only when an item's differs from the last,
        // so the single pop at the end balances it.
        if (std::exchange(clip, item.state.clip) != item.state.clip) {
            batch.PopClip();
            batch.PushClip(clip);
        }
        DrawItem(batch, item);
    }
    batch.PopClip();
}

// Nothing needs to be taken out by hand: Collect drops the handles that have gone empty.
void Canvases::Register(Canvas& canvas) {
    Static<Registry>().canvases.emplace_back(canvas);
}

}  // namespace Engine
