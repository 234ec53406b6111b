/*
 * Copies a record field by field through its type's reflection data, bases first, and then runs
 * the type's hook.
 */
#include "runtime/reflection/CopyContext.h"

inline namespace Runtime {
namespace {

void CopyFields(const TypeInfo& type, void* target, void* source, CopyContext& context) {
    for (const auto& base : type.bases) CopyFields(*base.type, base.cast(target), base.cast(source), context);
    for (const FieldInfo& field : type.fields) {
        if (!field.address) continue;
        const auto copy = field.type().copy;
        // This can throw midway: the fields before this one are already copied, and the hook does
        // not run.
        if (!copy)
            throw NotSupportedException("Field [ " + field.name + " ] of [ " + type.name + " ] cannot be copied.");
        copy(field.address(target), field.address(source), context);
    }
}

}  // namespace

void CopyContext::CopyRecord(ObjectRef target, const void* source) {
    CopyFields(*target.type, target.address, const_cast<void*>(source), *this);
    // Only the record's own type is asked for a hook; `CopyFields` calls none for the bases.
    if (target.type->afterDeserialize) target.type->afterDeserialize(target.address);
}

}  // namespace Runtime
