#pragma once

#include <functional>

#include "runtime/io/File.h"

/// Lets a test look at files between the file steps of every thread, as a kill would find them: `WhileStill` waits
/// until no step is under way, and holds each new one off until its function returns. A step's interceptor runs before
/// the step counts as under way, so it may call `WhileStill` itself, and so may any thread that is amid no step.
namespace FileSteps {

/// Installs `interceptor` as `File::SetInterceptor` does, and has every step run where `WhileStill` can see it.
/// `File::SetInterceptor({})` removes both.
void Intercept(std::function<void(FileOperation, const Path&)> interceptor);

/// Runs `look` once no step is under way on any thread, while none can begin. Steps of a thread that calls it from
/// within one of its own would wait on themselves, so that throws.
void WhileStill(const std::function<void()>& look);

}  // namespace FileSteps
