#pragma once

#include "infrastructure/assets/AssetLease.h"
#include "infrastructure/input/IInputReader.h"
#include "infrastructure/ui/inspector/UIObjectInspectorEntry.h"
#include "infrastructure/ui/inspector/UIObjectInspectorLayout.h"
#include "infrastructure/ui/inspector/UITextureRenderer.h"

namespace Infrastructure {

template <class T = Engine::SceneObject>
struct UIObjectInspectorArgs {
    /// Loaded unless a template is given. It must outlive the record, as an entry in a config does.
    const IAssetReferenceEntry* reference = nullptr;
    Handle<T> template_;
    /// In place of the layout's own.
    std::shared_ptr<ISpinner> spinner;
    /// Gives it a new renderer, which stays for later shows that name none.
    std::shared_ptr<const UITextureRendererArgs> render;
    UIObjectInspectorEntry entry;

    bool operator==(const UIObjectInspectorArgs&) const = default;
};

/// Shows a copy of a template in the interface, and lets the player turn it by swiping. It needs the `IInputReader`
/// service and the inspection camera's entry. This is the part that needs no types.
class UIBaseObjectInspector : public UILayoutWidget {
public:
    static constexpr int RELEASE_DELAY_MS = 500;

protected:
    /// The copy that it shows, or null.
    [[nodiscard]] Engine::SceneObject* TargetObject() const { return _target; }

    /// Ends a show that is still loading. A template that it shows already keeps its copy.
    void StartShowing(UIObjectInspectorArgs<> args);
    void StopShowing();
    void KillRestoreTween() const;

    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnDispose() override;

private:
    /// Whether a loaded template has what this kind of inspector shows.
    [[nodiscard]] virtual bool AcceptsTemplate(const Engine::SceneObject& source) const = 0;
    [[nodiscard]] UIObjectInspectorLayout& InspectorLayout() const;

    Task<> LoadAndPresent(UIObjectInspectorArgs<> args);
    void Present(Engine::SceneObject* source);
    [[nodiscard]] Engine::SceneObject& Create(const Engine::SceneObject& source) const;
    void PlaceTarget();
    void TryClearTemplate();
    void DisposeRenderer();

    [[nodiscard]] bool IsRotateEnabled() const;
    void OnTapped(const TapInfo& tap);
    void OnSwiped(const SwipeInfo& swipe);

    UIObjectInspectorEntry _entry;
    std::shared_ptr<UISpinner> _defaultSpinner;
    std::optional<UITextureRenderer> _textureRenderer;
    AssetLease _targetReference;
    Handle<Engine::SceneObject> _targetTemplate;
    Handle<Engine::SceneObject> _target;
    /// Kept after it has ended, until the next touch: one touch earns one turn back.
    std::optional<Engine::Tween> _restoreRotationTween;
    bool _canRotate = false;
    Subscriptions _input;
    TaskScope _loading;
};

/// `T` is a component on the template's root, or the scene object itself.
template <class T>
class UIObjectInspectorOf
    : public UIWidgetOf<UIObjectInspectorLayout, UIObjectInspectorArgs<T>, UIBaseObjectInspector> {
public:
    /// The copy that it shows, or null.
    [[nodiscard]] T* Target() const {
        Engine::SceneObject* object = this->TargetObject();
        if constexpr (IS_WHOLE_OBJECT) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }

protected:
    void OnShow(UIObjectInspectorArgs<T>& args) override {
        this->StartShowing({args.reference, ObjectOf(args.template_), args.spinner, args.render, args.entry});
    }
    void OnHide(UIObjectInspectorArgs<T>&) override { this->StopShowing(); }
    void OnReset() override { this->KillRestoreTween(); }

private:
    static constexpr bool IS_WHOLE_OBJECT = std::same_as<T, Engine::SceneObject>;

    static Engine::SceneObject* ObjectOf(T* part) {
        if constexpr (IS_WHOLE_OBJECT) {
            return part;
        } else {
            return part ? &part->GetSceneObject() : nullptr;
        }
    }

    bool AcceptsTemplate(const Engine::SceneObject& source) const final {
        return IS_WHOLE_OBJECT || source.GetComponent<T>();
    }
};

class UIObjectInspector : public UIObjectInspectorOf<Engine::SceneObject> {};

}  // namespace Infrastructure
