#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "runtime/core/Exception.h"
#include "runtime/reflection/Reflect.h"

namespace Tessaply {

/// Stores an object under its base type `TActual` and hands it out as a `TTarget`.
template <class TActual, std::derived_from<TActual> TTarget>
class ReferenceWrapper {
public:
    [[nodiscard]] TActual* Value() const { return _value.get(); }

    /// Null when it is empty; throws when it holds another kind of `TActual`.
    [[nodiscard]] TTarget* TargetValue() const {
        auto* target = dynamic_cast<TTarget*>(Value());
        if (_value && !target) throw InvalidCastException();
        return target;
    }

    void SetTargetValue(std::shared_ptr<TTarget> value) { _value = std::move(value); }

private:
    std::shared_ptr<TActual> _value;

    REFLECT(ReferenceWrapper, (), _value)
};

template <class TActual, std::derived_from<TActual> TTarget>
struct ReferenceWrapperWrapper {
    ReferenceWrapper<TActual, TTarget> value;

    REFLECT(ReferenceWrapperWrapper, (), value)
};

}  // namespace Tessaply
