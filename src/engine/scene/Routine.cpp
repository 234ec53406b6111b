/*
 * Owns a coroutine frame, steps it on request and rethrows what the step threw.
 */
#include "engine/scene/Routine.h"

namespace Engine {

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::MoveNext() {
    if (!_frame || _frame.done()) return false;
    _frame.resume();
    // Taken out of the promise first, so that it is thrown only once.
    if (const auto error = std::exchange(_frame.promise().error, nullptr)) std::rethrow_exception(error);
    return !_frame.done();
}

}  // namespace Engine
