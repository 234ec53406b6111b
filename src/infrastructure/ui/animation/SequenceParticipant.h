#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "runtime/reflection/Reflect.h"

namespace Engine {
class SceneObject;
}

namespace Infrastructure {

using Engine::Handle;

/// An authored step of an animation. It plays nothing and keeps nothing: each time it is asked, it adds new tweens.
class SequenceParticipant {
public:
    virtual ~SequenceParticipant() = default;

    /// Adds itself. A sequence that arrives empty is created only if there is something to add.
    virtual void Participate(Engine::Sequence& sequence) const = 0;
    /// Fills the targets that content left out from the object of the layout that holds it.
    virtual void OnValidate([[maybe_unused]] Engine::SceneObject& owner) {}
    [[nodiscard]] virtual bool IsEmpty() const { return false; }
};

/// Creates the sequence if it is empty, for whoever is about to add to it.
Engine::Sequence& EnsureSequence(Engine::Sequence& sequence);

/// A stored participant of any kind, or none, in which case every call does nothing.
/// In content it is one participant, or a list of them, which stands for an `AnimationSequence`.
class AuthoredSequence {
public:
    AuthoredSequence() = default;
    explicit AuthoredSequence(std::unique_ptr<SequenceParticipant> participant)
        : _participant(std::move(participant)) {}

    [[nodiscard]] bool IsEmpty() const { return !_participant || _participant->IsEmpty(); }

    void Participate(Engine::Sequence& sequence) const;
    /// A sequence of this alone; an empty handle when it adds nothing.
    [[nodiscard]] Engine::Sequence Build() const;
    /// Call it from the layout's `OnContentLoaded`.
    void Validate(Engine::SceneObject& owner);

private:
    friend struct Runtime::Serializer<AuthoredSequence>;

    std::unique_ptr<SequenceParticipant> _participant;

    REFLECT(AuthoredSequence, (), _participant)
};

}  // namespace Infrastructure

template <>
struct Runtime::Serializer<Infrastructure::AuthoredSequence> {
    static void Read(Infrastructure::AuthoredSequence& sequence, const Json& json, JsonReader& reader);
};
