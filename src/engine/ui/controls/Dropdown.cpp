/*
 * Keeps a chosen index and its caption, and builds the list of options anew each time it opens. A
 * click runs `Show`, which creates a popup layer, the list in it and one item for each option,
 * then scrolls towards the chosen one. Choosing an item closes the list and goes through
 * `SetValue`, which raises `ValueChanged` if the index has changed. `_popup` is set only while the
 * list is open and guards against opening it twice.
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectMask.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "runtime/core/Convert.h"

namespace Engine {
namespace {

constexpr int POPUP_ORDER = 30000;
/// The half tells the player that there are more.
constexpr float MAX_ROWS_IN_VIEW = 5.5f;
constexpr int GAP = 4;
constexpr int TEXT_MARGIN = 12;
constexpr float CHOSEN_ALPHA = 0.18f;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list hold indices into the old options, so it must close before these
    // are replaced.
    Hide();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int old = _value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and the last one chosen, `SetValue(9)` stays at
    // 2 and raises nothing.
    if (_value != old) ValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound is applied last, so that without options, where the upper one is -1, the
    // index becomes 0.
    _value = std::max(std::min(index, CountOf(_options) - 1), 0);
    if (_caption) _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Show() {
    if (_popup || _options.empty() || !IsUsable()) return;
    RectTransform& list = CreateList(CreatePopup());

    RectTransform& content = RectTransform::Create("Content", &list, {.anchor = Alignment::Top});
    content.GetSceneObject().AddComponent<VerticalLayoutGroup>().SetPadding({GAP, GAP, GAP, GAP});
    content.GetSceneObject().AddComponent<ContentSizeFitter>();
    for (int i = 0; i < CountOf(_options); ++i) AddItem(content, i);

    auto& scroll = list.GetSceneObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    // The first option gives 1 and the last 0; the second of five gives 0.75.
    scroll.SetVerticalNormalizedPosition(
        1 - InverseLerp(0, static_cast<float>(_options.size() - 1), static_cast<float>(_value)));
}

void Dropdown::Hide() {
    if (!_popup) return;
    _popup->SetActive(false);
    // The handle is emptied before the object is destroyed, so `IsExpanded` is false from here on.
    Destroy(std::exchange(_popup, {}).Get());
}

void Dropdown::OnContentLoaded() {
    Button::OnContentLoaded();
    if (!_caption) _caption = GetComponentInChildren<Label>();
    SetValueWithoutNotify(_value);
}

void Dropdown::Awake() {
    Button::Awake();
    Clicked.Add({this, &Dropdown::Show});
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    // The popup is an object of its own, so it is closed explicitly along with the control.
    Hide();
}

/// A layer over everything, which a click beside the list closes.
RectTransform& Dropdown::CreatePopup() {
    RectTransform& popup = RectTransform::Create("Popup", &GetTransform());
    _popup = popup.GetSceneObject();
    auto& canvas = _popup->AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(POPUP_ORDER);
    _popup->AddComponent<GraphicRaycaster>();

    SceneObject& backdrop = RectTransform::Create("Backdrop", &popup).GetSceneObject();
    backdrop.AddComponent<Graphic>().SetFillsScreen(true);
    backdrop.AddComponent<Button>().Clicked.Add({this, &Dropdown::Hide});
    return popup;
}

RectTransform& Dropdown::CreateList(RectTransform& popup) const {
    // With rows 40 high, three options need 40 * 3 + 8 = 128, while ten are cut to 40 * 5.5 + 8 =
    // 228 and scroll.
    const float height = popup.Size().y * std::min(static_cast<float>(_options.size()), MAX_ROWS_IN_VIEW) + 2 * GAP;
    RectTransform& list = RectTransform::Create(
        "List", &popup, {.anchor = Alignment::Bottom, .height = height, .offset = {0, -height - GAP}});
    // The list hangs a gap below the control. If that takes it past the lower edge of the screen,
    // it moves to a gap above the control instead.
    if (list.ScreenRect().y < 0) list.SetAnchoredPosition({0, popup.Size().y + GAP});

    auto& panel = list.GetSceneObject().AddComponent<Image>();
    if (const auto* face = dynamic_cast<const Image*>(TargetGraphic())) {
        // Made opaque, so that what lies behind does not show through the list even when the
        // control's own face is translucent.
        panel.SetColor(face->GetColor().WithAlpha(1));
        panel.SetRadius(std::min(face->Radius(), popup.Size().y / 2));
    }
    panel.SetBorder(1, _caption->GetColor().WithAlpha(CHOSEN_ALPHA));
    list.GetSceneObject().AddComponent<RectMask>();
    return list;
}

void Dropdown::AddItem(RectTransform& content, int index) {
    const Label& caption = *_caption;
    RectTransform& item =
        RectTransform::Create("Item " + std::to_string(index), &content, {.height = GetRectTransform().Size().y});
    auto& mark = item.GetSceneObject().AddComponent<Image>();
    mark.SetColor(caption.GetColor().WithAlpha(index == _value ? CHOSEN_ALPHA : 0));
    // The item lies `GAP` inside the panel, so its radius is smaller by as much and the corners
    // run parallel: 12 outside gives 8 inside. The parent is the list, whose image `CreateList`
    // has added.
    mark.SetRadius(content.ParentRect()->GetComponent<Image>()->Radius() - GAP);

    auto& label = RectTransform::Create("Text", &item, {.margin = {TEXT_MARGIN, 0, TEXT_MARGIN, 0}})
                      .GetSceneObject()
                      .AddComponent<Label>();
    label.SetText(_options[index]);
    label.SetColor(caption.GetColor());
    label.SetFontSize(caption.FontSize());
    label.SetAlignment(caption.GetAlignment());

    const auto choose = [this, index] {
        // Closed first, so listeners of `ValueChanged` find the list gone and may set new options
        // or open it again.
        Hide();
        SetValue(index);
    };
    item.GetSceneObject().AddComponent<Button>().Clicked.Add({Guard(), choose});
}

}  // namespace Engine
