#include "support/core/FileSteps.h"

#include <condition_variable>
#include <mutex>

#include "runtime/core/Disposable.h"
#include "runtime/core/Exception.h"

namespace {

/// Which steps are under way, and whether a look holds new ones off. Never destroyed: a worker may be amid a step as
/// the process ends.
struct Watch {
    std::mutex mutex;
    std::condition_variable changed;
    int underWay = 0;
    bool isLooking = false;

    static Watch& Instance() {
        static auto* const instance = new Watch();
        return *instance;
    }
};

/// None of the file layer's steps calls another, but a step that did must not wait for a look that waits for it.
thread_local int stepsOfThisThread = 0;

void Run(const std::function<void()>& step) {
    Watch& watch = Watch::Instance();
    if (stepsOfThisThread == 0) {
        std::unique_lock lock(watch.mutex);
        watch.changed.wait(lock, [&] { return !watch.isLooking; });
        ++watch.underWay;
    }
    ++stepsOfThisThread;
    ScopeExit done([&watch] {
        if (--stepsOfThisThread > 0) return;
        const std::scoped_lock lock(watch.mutex);
        --watch.underWay;
        watch.changed.notify_all();
    });
    step();
}

}  // namespace

void FileSteps::Intercept(std::function<void(FileOperation, const Path&)> interceptor) {
    File::SetInterceptor(std::move(interceptor), Run);
}

void FileSteps::WhileStill(const std::function<void()>& look) {
    if (stepsOfThisThread > 0) throw InvalidOperationException("A look from within a file step would wait on itself.");
    Watch& watch = Watch::Instance();
    {
        std::unique_lock lock(watch.mutex);
        // One look at a time; and once one waits, no step begins, so the steps under way are all that it waits for.
        watch.changed.wait(lock, [&] { return !watch.isLooking; });
        watch.isLooking = true;
        watch.changed.wait(lock, [&] { return watch.underWay == 0; });
    }
    ScopeExit done([&watch] {
        const std::scoped_lock lock(watch.mutex);
        watch.isLooking = false;
        watch.changed.notify_all();
    });
    look();
}
