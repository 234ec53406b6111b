#pragma once

#include <vector>

#include "engine/scene/Instantiate.h"
#include "runtime/core/Convert.h"

namespace Generic {

/// A panel's rows: copies of one template object, made on demand and kept for the next time that the panel is filled.
/// The template is hidden on first use, so new copies are inactive: activate them, or call `SetActiveAll`.
template <class TRoot, class TContent>
class ContentAllocator {
public:
    /// Gets each copy once, when it has been made.
    using Initializer = ActionOf<TContent&>;

    /// The parent of the copies.
    Engine::Handle<TRoot> contentRoot;
    Engine::Handle<TContent> contentTemplate;

    /// Any copy made so far, in use or not.
    TContent& operator[](int index) const { return *At(_contentList, index); }

    /// How many copies are in use.
    [[nodiscard]] int Length() const { return _length; }
    void SetLength(int length) { _length = length; }
    /// How many have been made.
    [[nodiscard]] int Capacity() const { return CountOf(_contentList); }

    [[nodiscard]] bool IsValid() const { return contentRoot && contentTemplate; }

    void LazyInitialize() {
        if (!std::exchange(_initialized, true)) contentTemplate->GetSceneObject().SetActive(false);
    }

    /// Makes the copies that are missing and sets `Length`, even to less than it was.
    void Expand(int length, const Initializer& initializeContent = {}) {
        LazyInitialize();
        while (Capacity() < length) {
            TContent& copy =
                Engine::Instantiate(*contentTemplate, contentRoot ? &contentRoot->GetTransform() : nullptr);
            _contentList.push_back(copy);
            initializeContent.TryInvoke(copy);
        }
        _length = length;
    }

    /// `Expand`, and hides the copies beyond `length`.
    void SetupLenght(int length, const Initializer& initializeContent = {}) {
        Expand(length, initializeContent);
        for (int i = length; i < Capacity(); ++i) {
            if (TContent* surplus = At(_contentList, i)) surplus->GetSceneObject().SetActive(false);
        }
    }

    /// Makes that copy the last one in use, which can shrink `Length`.
    TContent& EnsureGet(int index, const Initializer& initializeContent = {}) {
        Expand(index + 1, initializeContent);
        return (*this)[index];
    }

    /// Takes one more copy into use.
    TContent& Allocate(const Initializer& initializeContent = {}) { return EnsureGet(_length, initializeContent); }

    /// Shows the copies in use.
    void SetActiveAll() const {
        for (int i = 0; i < _length; ++i) (*this)[i].GetSceneObject().SetActive(true);
    }

private:
    std::vector<Engine::Handle<TContent>> _contentList;
    int _length = 0;
    bool _initialized = false;

    REFLECT(ContentAllocator, (), contentRoot, contentTemplate)
};

}  // namespace Generic
