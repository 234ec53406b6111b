/*
 * Shows a copy of a template in the layout's image, by way of a texture renderer, and lets swipes
 * turn it. `StartShowing` hides the image and either presents the template it was given or loads
 * one first. Both paths end in `Present`, which copies the template if need be and places the copy
 * at the renderer's focus point. Taps decide when swipes count and when the rotation eases back.
 */
#include "infrastructure/ui/inspector/UIObjectInspector.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/core/Canvas.h"
#include "generic/scene/ComponentExt.h"
#include "infrastructure/ui/logging/GUIDebug.h"

namespace Infrastructure {

using namespace Engine;

// The cast is unchecked, so the installed layout must be a `UIObjectInspectorLayout`.
UIObjectInspectorLayout& UIBaseObjectInspector::InspectorLayout() const {
    return static_cast<UIObjectInspectorLayout&>(BaseLayout());
}

void UIBaseObjectInspector::OnInitialized() {
    IInputReader& reader = Corvantis::ServiceLocator<IInputReader>::Require();
    _input += reader.Swiped.Subscribe(this, &UIBaseObjectInspector::OnSwiped);
    _input += reader.Tapped.Subscribe(this, &UIBaseObjectInspector::OnTapped);
}

void UIBaseObjectInspector::OnLayoutInstalled() {
    if (InspectorLayout().spinner) CreateWidget(_defaultSpinner, InspectorLayout().spinner);
    DisposeRenderer();
    _textureRenderer.emplace();
}

void UIBaseObjectInspector::OnLayoutCleared() {
    // The load goes first, since its end would use both the layout and the renderer.
    _loading.Clear();
    DisposeRenderer();
    _defaultSpinner = nullptr;
}

void UIBaseObjectInspector::OnDispose() {
    _input.Clear();
    StopShowing();
    // Still there if the layout was destroyed under it.
    DisposeRenderer();
}

void UIBaseObjectInspector::DisposeRenderer() {
    // The tween turns the renderer's focus point, so it has to end before the renderer does.
    KillRestoreTween();
    TryClearTemplate();
    if (_textureRenderer) _textureRenderer->Dispose();
    _textureRenderer.reset();
}

void UIBaseObjectInspector::StartShowing(UIObjectInspectorArgs<> args) {
    _loading.Clear();
    _entry = args.entry;
    if (args.render) {
        // This drops the copy too, so `Present` makes a new one even for the same template.
        DisposeRenderer();
        _textureRenderer.emplace(*args.render);
    }
    KillRestoreTween();
    InspectorLayout().image->GetSceneObject().SetActive(false);

    // With neither a template nor a usable reference, `Present` gets null and the image stays
    // hidden.
    if (args.template_ || !args.reference || args.reference->IsEmpty()) {
        Present(args.template_);
    } else {
        _loading.Run(LoadAndPresent(std::move(args)));
    }
}

void UIBaseObjectInspector::StopShowing() {
    _loading.Clear();
    TryClearTemplate();
    // Only after the copy is gone, since the lease covers the template that it was made from.
    _targetReference.Dispose();
    if (_textureRenderer) _textureRenderer->Hide();
    KillRestoreTween();
}

// The record is taken by value so that it lives in the coroutine's frame; a reference could dangle
// after the first suspension.
Task<> UIBaseObjectInspector::LoadAndPresent(UIObjectInspectorArgs<> args) {
    const std::shared_ptr<ISpinner> spinner = args.spinner ? args.spinner : _defaultSpinner;
    if (spinner) spinner->SetActive(true);
    // Runs on success, on an exception, and when the coroutine is destroyed while it waits.
    const ScopeExit stopSpinner([&spinner] {
        if (spinner) spinner->SetActive(false);
    });

    AssetLease lease(RELEASE_DELAY_MS);
    const Template* loaded = co_await lease.Load<Template>(*args.reference);
    SceneObject& source = Require(loaded, "template").Root();
    if (!AcceptsTemplate(source))
        throw InvalidCastException("[ " + loaded->AssetKey() + " ] lacks the component to show.");

    // Reached only by an accepted template, so a failed load leaves the former lease in place.
    _targetReference = std::move(lease);
    Present(&source);
}

void UIBaseObjectInspector::Present(SceneObject* source) {
    if (!source) {
        if (_targetTemplate) GUIDebug::LogError("Template is null");
        return;
    }
    // The same template with a living copy keeps that copy, and only its texture and placement are
    // renewed.
    if (source != _targetTemplate.Get() || !_target) {
        TryClearTemplate();
        _target = Create(*source);
        _targetTemplate = source;
    }

    RawImage& image = *InspectorLayout().image;
    image.SetTexture(Require(_textureRenderer, "renderer").Show());
    PlaceTarget();
    image.GetSceneObject().SetActive(true);
}

SceneObject& UIBaseObjectInspector::Create(const SceneObject& source) const {
    SceneObject& copy = Instantiate(source);
    if (_entry.useCustomRotation) copy.GetTransform().SetLocalEulerAngles(_entry.rotation);
    // Its own bars and captions would be drawn over the interface.
    Generic::ComponentExt::SetActive(copy.GetComponentsInChildren<Canvas>(), false);
    return copy;
}

void UIBaseObjectInspector::PlaceTarget() {
    Transform& focus = _textureRenderer->FocusPoint();
    // Position and scale fall back to 0 and 1 explicitly, or those of an earlier entry would
    // linger.
    focus.SetLocalPosition(_entry.useCustomPosition ? _entry.position : Vec3(0));
    focus.SetLocalScale(_entry.useCustomScale ? _entry.scale : Vec3(1));
    focus.SetLocalEulerAngles(Vec3(0));
    _textureRenderer->FocusTo(*_target);
}

void UIBaseObjectInspector::TryClearTemplate() {
    _targetTemplate = nullptr;
    if (SceneObject* target = std::exchange(_target, nullptr)) {
        // Its successor may be drawn before the frame ends.
        target->SetActive(false);
        Destroy(target);
    }
}

void UIBaseObjectInspector::KillRestoreTween() const {
    if (_restoreRotationTween) _restoreRotationTween->Kill();
}

bool UIBaseObjectInspector::IsRotateEnabled() const {
    constexpr float LEAST_SQUARED_SENSITIVITY = 1e-10f;
    const Vec2 sensitivity = _entry.rotationSensitivity;
    // Compares squared lengths, so a sensitivity shorter than 0.00001 counts as none and turns
    // rotation off.
    return HasLayout() && _target && glm::dot(sensitivity, sensitivity) >= LEAST_SQUARED_SENSITIVITY;
}

void UIBaseObjectInspector::OnTapped(const TapInfo& tap) {
    if (!IsRotateEnabled() || _entry.disableRestoreRotation) return;

    if (tap.touchPhase == TouchPhase::Ended) {
        _canRotate = false;
        // While a tween is set, the end of another touch does not start a second one. A touch that
        // begins inside the rectangle clears it.
        if (_restoreRotationTween) return;
        _restoreRotationTween = TweenLocalRotation(_textureRenderer->FocusPoint(), Vec3(0), _entry.rotationDuration)
                                    .SetEase(_entry.rotationEase)
                                    .SetDelay(_entry.rotationDelay);
    } else if (tap.touchPhase == TouchPhase::Began &&
               InspectorLayout().interactionRect->ContainsScreenPoint(tap.position)) {
        KillRestoreTween();
        _restoreRotationTween.reset();
        _canRotate = true;
    }
}

void UIBaseObjectInspector::OnSwiped(const SwipeInfo& swipe) {
    if (!IsRotateEnabled() || !_canRotate) return;

    // A swipe of (10, 4) at a sensitivity of (0.5, 0.5) gives (5, 2) degrees, and so a turn of 2
    // about X and -5 about Y. Sideways swipes turn about the upright axis.
    const Vec2 degrees = swipe.delta * _entry.rotationSensitivity;
    Transform& focus = _textureRenderer->FocusPoint();
    focus.SetLocalRotation(focus.LocalRotation() * FromEuler({degrees.y, -degrees.x, 0}));
}

}  // namespace Infrastructure
