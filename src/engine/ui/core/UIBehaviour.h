#pragma once

#include "engine/ui/core/RectTransform.h"

namespace Engine {

struct CanvasState;

/// The base of components that live on a rect. An override of a callback calls that of its base class.
class UIBehaviour : public Component {
public:
    [[nodiscard]] RectTransform& GetRectTransform() const { return RectTransform::Of(GetSceneObject()); }

    /// Changes how its object and all below it are drawn and hit. Asked only while it is active and enabled.
    virtual void Modify(CanvasState&) const {}

protected:
    /// Makes sure that its object has a rect.
    void Awake() override { RectTransform::Of(GetSceneObject()); }

    void MarkLayoutForRebuild() const { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

    /// Stores a setting that layout depends on.
    template <class T>
    void SetLayoutProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutForRebuild();
    }

    /// Fills a reference that content left out from the first descendant of that name, if there is one.
    template <class T>
    void FindPart(Handle<T>& part, std::string_view name) const {
        if (SceneObject* object = part ? nullptr : FindDescendant(name)) part = object->GetComponent<T>();
    }

private:
    [[nodiscard]] SceneObject* FindDescendant(std::string_view name) const;

    REFLECT(UIBehaviour, (Component))
};

}  // namespace Engine
