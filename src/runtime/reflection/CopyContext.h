#pragma once

#include "runtime/reflection/TypeInfo.h"

inline namespace Runtime {

/// Copies objects by their reflected fields: what an object owns alone is duplicated, what it shares stays shared, and
/// fields outside its list keep the target's values.
/// A copier that remaps references derives from it; a `Serializer` can reach that copier with `dynamic_cast`.
class CopyContext {
public:
    virtual ~CopyContext() = default;

    /// Copies the fields of a record into another of the same type, then runs the target's `OnAfterDeserialize`.
    void CopyRecord(ObjectRef target, const void* source);
};

}  // namespace Runtime
