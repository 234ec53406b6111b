/*
 * Finds and presses things on the screen through what the canvases draw and what their raycast
 * hits. Lookups by name climb from drawn graphics to their parents, and lookups by text go through
 * the visible labels. A click or drag asks for a point where the press would really arrive,
 * scrolls the enclosing list if there is none, and tries once more before it throws. Lookups and
 * presses therefore fail with a message that tells what is shown or what lies on top.
 */
#include "support/ui/UIDriver.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/ui/controls/RegisterTypes.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvases.h"
#include "engine/ui/graphics/Label.h"
#include "runtime/core/Text.h"

using namespace Engine;

namespace {

std::string PathOf(const SceneObject& object) {
    return Text::Replace(object.HierarchyPath(), "(Clone)", "");
}

std::string ReadingOf(const Label& label) {
    return label.IsRichText() ? RichText::Strip(label.GetText()) : label.GetText();
}

std::vector<Label*> ShownLabels() {
    // Pending layout is settled first, so that sizes and overflow are read from final rects.
    LayoutRebuilder::Flush();
    std::vector<Label*> labels;
    for (const auto& [graphic, state] : Canvases::Collect()) {
        auto* label = dynamic_cast<Label*>(graphic);
        // The three alphas are multiplied, so a single zero among them hides the label: a canvas
        // state of 1, a color of 1 and a tint of 0 give 0.
        if (label && !label->GetText().empty() && state.alpha * label->GetColor().a * label->Tint().a > 0)
            labels.push_back(label);
    }
    return labels;
}

/// The nearest object from there upwards that reacts to a press.
const Transform* ControlOf(const Transform* part) {
    const auto reacts = [](const Transform& at) {
        return at.GetComponent<IPointerDownHandler>() || at.GetComponent<IPointerClickHandler>() ||
               at.GetComponent<IDragHandler>();
    };
    while (part && !reacts(*part)) part = part->Parent();
    // Null if nothing up to the root reacts.
    return part;
}

}  // namespace

SceneObject& UIDriver::Load(std::string_view json) {
    RegisterUIControlsTypes();
    // The counter gives every load its own key, "Loaded1", "Loaded2" and so on, so that a later
    // template is not confused with an earlier one.
    const std::string key = fmt::format("Loaded{}", ++_loadCount);
    _engine.WriteContent(key + ".template.json", json);
    return Instantiate(Content::Load<Template>(key).Root());
}

SceneObject* UIDriver::TryFind(std::string_view name) const {
    // The leading slash makes the match begin at a whole name: "Buy" finds "Shop/Buy" but not
    // "Shop/QuickBuy".
    const std::string ending = "/" + std::string(name);
    const std::vector<CanvasItem> items = Canvases::Collect();
    // The items run from back to front, so going backwards meets the topmost first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Climbing the parents also finds holders that draw nothing themselves, as long as
        // something inside them is drawn.
        for (const Transform* at = &item->graphic->GetTransform(); at; at = at->Parent()) {
            if (("/" + PathOf(at->GetSceneObject())).ends_with(ending)) return &at->GetSceneObject();
        }
    }
    return nullptr;
}

SceneObject& UIDriver::Find(std::string_view name) const {
    if (SceneObject* object = TryFind(name)) return *object;
    throw KeyNotFoundException(
        fmt::format("Nothing shown is named [ {} ]. The screen reads: {}", name, Text::Join(Texts(), " | ")));
}

Label* UIDriver::TryFindText(std::string_view text) const {
    Label* topmost = nullptr;
    for (Label* label : ShownLabels()) {
        // There is no early exit, because a later label lies further to the front and has to win.
        if (ReadingOf(*label) == text) topmost = label;
    }
    return topmost;
}

Label& UIDriver::FindText(std::string_view text) const {
    if (Label* label = TryFindText(text)) return *label;
    throw KeyNotFoundException(
        fmt::format("No label reads [ {} ]. The screen reads: {}", text, Text::Join(Texts(), " | ")));
}

std::vector<std::string> UIDriver::Texts() const {
    std::vector<std::string> texts;
    for (const Label* label : ShownLabels()) texts.push_back(ReadingOf(*label));
    return texts;
}

std::vector<std::string> UIDriver::OverflowingTexts() const {
    std::vector<std::string> faults;
    for (const Label* label : ShownLabels()) {
        if (!label->Overflows()) continue;
        const Vec2 size = label->GetRectTransform().Size();
        faults.push_back(fmt::format("{}: \"{}\" does not fit {:.0f} x {:.0f}", PathOf(label->GetSceneObject()),
                                     ReadingOf(*label), size.x, size.y));
    }
    return faults;
}

std::optional<Vec2> UIDriver::PointOn(SceneObject& object) const {
    LayoutRebuilder::Flush();
    const RectTransform& rect = RectTransform::Of(object);
    // This may be the object itself, something above it such as the button around a label, or
    // null.
    const Transform* control = ControlOf(&rect);
    // The middle is tried first, then the quarters, then close to the edges, up to 25 points in
    // all. On a rect of 200 x 100 the first lies 100 and 50 from its minimum corner, and the next
    // one 50 and 50.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
            const Vec2 point = rect.LocalToScreen(rect.GetRect().Min() + rect.Size() * Vec2(x, y));
            const Graphic* hit = Canvases::Raycast(point);
            if (!hit) continue;
            // A control counts only where none inside it would take the press; anything else may be a mere holder.
            const bool isInside = control != &rect && hit->GetTransform().IsChildOf(rect);
            // For a label in a button, a hit on the button's background counts too, since both
            // lead to the same control. For a button that holds a smaller button, a hit on the
            // inner one does not count.
            if (isInside || (control && ControlOf(&hit->GetTransform()) == control)) return point;
        }
    }
    return std::nullopt;
}

void UIDriver::Click(SceneObject& object) {
    _engine.Click(Reach(object));
}

void UIDriver::ClickText(std::string_view text) {
    Click(FindText(text).GetSceneObject());
}

void UIDriver::Drag(SceneObject& object, Vec2 distance, int steps) {
    // A list that its own buttons cover wholly is still dragged through them.
    const bool isList = object.GetComponent<IDragHandler>();
    const Vec2 start = isList ? RectTransform::Of(object).ScreenRect().Center() : Reach(object);
    // The distance is scaled to the screen: 100 units at a world scale of 2 become 200.
    _engine.Drag(start, start + distance * Vec2(object.GetTransform().WorldScale()), steps);
}

Vec2 UIDriver::Reach(SceneObject& object) {
    if (const auto point = PointOn(object)) return *point;
    // Scrolling runs frames, in which the scene may change, so the object is followed by a handle
    // meanwhile.
    const Handle<SceneObject> target = object;
    ScrollIntoView(object);
    if (const auto point = PointOn(*target)) return *point;

    const Graphic* cover = Canvases::Raycast(RectTransform::Of(object).ScreenRect().Center());
    throw InvalidOperationException(fmt::format("[ {} ] cannot be pressed: at its middle lies [ {} ].", PathOf(object),
                                                cover ? PathOf(cover->GetSceneObject()) : "nothing"));
}

void UIDriver::ScrollIntoView(SceneObject& object) {
    const auto* list = object.GetComponentInParent<ScrollRect>();
    // Without a list around it the object stays where it is, and the second try in Reach decides.
    if (!list || !list->GetContent()) return;

    const Rect view = list->Viewport().ScreenRect();
    // The screen distance is turned into the viewport's units: 300 at a scale of 2 gives 150. The
    // absolute scale keeps a mirrored viewport from reversing the direction.
    const Vec2 distance = (RectTransform::Of(object).ScreenRect().Center() - view.Center()) /
                          glm::abs(Vec2(list->Viewport().WorldScale()));
    // Dividing by the sensitivity cancels the list's own factor: 150 units at a sensitivity of 30
    // take a scroll of 5. A list that does not scroll vertically gets only the horizontal part.
    _engine.Scroll(view.Center(), (list->Vertical() ? distance : Vec2(distance.x, 0)) / list->ScrollSensitivity());
    // Half a second of frames lets the list take in the scroll before the point is looked for
    // again.
    _engine.Run(0.5f);
}
