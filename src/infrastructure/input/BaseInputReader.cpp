/*
 * Turns the engine's update event into calls of the derived class's `ReadInput`, and keeps the
 * press count and timer that decide when `DoubleTapped` is raised.
 */
#include "infrastructure/input/BaseInputReader.h"

#include "generic/events/EngineEventHandler.h"

using namespace Generic;

namespace Infrastructure {

BaseInputReader::BaseInputReader() {
    EngineEventHandler::UpdateEvent().Subscribe({this, &BaseInputReader::Update});
}

void BaseInputReader::Dispose() {
    if (std::exchange(_enabled, false)) EngineEventHandler::UpdateEvent().UnSubscribe({this, &BaseInputReader::Update});
}

void BaseInputReader::Update() {
    if (!_enabled) return;
    // Runs before the reading, so a press that comes after the timeout starts a new count instead
    // of completing the old one.
    TapCountdown(EngineEventHandler::DeltaTime());
    ReadInput();
}

void BaseInputReader::TapCountdown(float deltaTime) {
    if (_tapCount > 0) _doubleTapDelay += deltaTime;
    if (_doubleTapDelay > DOUBLE_TAP_TIMEOUT) ForgetTaps();
}

void BaseInputReader::RegisterTaps() {
    if (++_tapCount < 2) return;
    ForgetTaps();
    DoubleTapped.Invoke();
}

void BaseInputReader::ForgetTaps() {
    _doubleTapDelay = 0;
    _tapCount = 0;
}

}  // namespace Infrastructure
