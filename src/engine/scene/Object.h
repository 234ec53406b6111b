#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Lifetime.h"

namespace Engine {

namespace Internal {

/// Names one life of one object: the slot holds `generation` for exactly as long as the object exists.
struct ObjectId {
    const uint64_t* slot = nullptr;
    uint64_t generation = 0;

    [[nodiscard]] bool IsAlive() const { return slot && *slot == generation; }
};

class Lifecycle;

}  // namespace Internal

/// What a `Handle` can refer to: a scene, a scene object or a component.
/// Its memory is freed only at the end of a frame, so a pointer or a reference is good until then, even if the object
/// is destroyed meanwhile. To keep it any longer, keep a `Handle`. Delegates bound to it fall silent when it is
/// destroyed.
class Object : public Guarded {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A component goes by the name of its scene object.
    [[nodiscard]] virtual const std::string& Name() const = 0;

    /// False once it has been destroyed; still true while `Destroy` waits for the end of the frame.
    [[nodiscard]] bool Exists() const { return _id.IsAlive(); }
    /// Never given to another object.
    [[nodiscard]] uint64_t InstanceId() const { return _id.generation; }

protected:
    Object();

private:
    template <class>
    friend class Handle;
    friend class Internal::Lifecycle;

    /// Turns its handles false and silences its delegates.
    void Expire();

    Internal::ObjectId _id;
};

/// Destroys a component, or a scene object with all below it, at the end of the frame. Null and repeats are harmless.
/// A transform goes only with its object, and a template not at all: both throw.
void Destroy(Object* object);
inline void Destroy(Object& object) {
    Destroy(&object);
}

/// The same, but the callbacks run and the handles turn false inside this call.
void DestroyImmediate(Object* object);
inline void DestroyImmediate(Object& object) {
    DestroyImmediate(&object);
}

}  // namespace Engine
