#pragma once

#include "infrastructure/input/IInputReader.h"
#include "runtime/core/Disposable.h"

namespace Infrastructure {

/// Reads the pointer in every update of the engine event hub, from its making to its disposal, and counts double taps.
class BaseInputReader : public IInputReader, public IDisposable, public Guarded {
public:
    /// Seconds from the first press.
    static constexpr float DOUBLE_TAP_TIMEOUT = 0.5f;

    BaseInputReader(const BaseInputReader&) = delete;

    void Dispose() override;

protected:
    BaseInputReader();

    virtual void ReadInput() = 0;

    /// Counts one press toward a double tap.
    void RegisterTaps();

private:
    void Update();
    void TapCountdown(float deltaTime);
    void ForgetTaps();

    bool _enabled = true;
    float _doubleTapDelay = 0;
    int _tapCount = 0;
};

}  // namespace Infrastructure
