#pragma once

namespace Engine {

enum class HapticPattern {
    /// A firm tap.
    Pop,
    /// A light tap.
    Peek,
    /// A stutter that says no.
    Nope,
};

class IVibration {
public:
    virtual ~IVibration() = default;

    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace Engine
