#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/core/Disposable.h"
#include "runtime/core/Exception.h"
#include "runtime/core/Static.h"
#include "runtime/core/TypeName.h"

namespace Corvantis {

/// The base of a static facade over a service that exists once per process. There is one instance per `T`,
/// not per facade. Start-up installs it and shut-down removes it; nothing does so at exit. Main thread only.
template <class T>
class StaticWrapper {
public:
    [[nodiscard]] static bool IsInitialized() { return Held() != nullptr; }

    /// Terminates the present instance first, even if it is the same one. Null installs nothing.
    static void Initialize(std::shared_ptr<T> instance) {
        Terminate();
        Held() = std::move(instance);
    }

    /// Disposes the instance, if it has `Dispose`, while it is still reachable. If that throws, it stays installed.
    static void Terminate() {
        const std::shared_ptr<T> instance = Held();
        if (!instance) return;
        if constexpr (requires { instance->Dispose(); }) {
            instance->Dispose();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* disposable = dynamic_cast<IDisposable*>(instance.get())) disposable->Dispose();
        }
        Held().reset();
    }

protected:
    StaticWrapper() = default;

    /// Throws when none is installed.
    [[nodiscard]] static T& Instance() { return *Installed(); }

    /// For a call during which the instance may be replaced.
    [[nodiscard]] static std::shared_ptr<T> SharedInstance() { return Installed(); }

private:
    static std::shared_ptr<T>& Held() { return Static<Holder>().instance; }

    static const std::shared_ptr<T>& Installed() {
        const std::shared_ptr<T>& instance = Held();
        if (!instance) [[unlikely]]
            ThrowNotInitialized();
        return instance;
    }

    // Apart, so that the check above stays small enough to inline into every call of a facade.
    [[noreturn, gnu::noinline, gnu::cold]] static void ThrowNotInitialized() {
        throw Exception("Trying to access [ " + TypeName<T>() + " ] functions while its not initialized!");
    }

    struct Holder {
        std::shared_ptr<T> instance;

        // Emptied first, so that the instance's destructor finds the facade uninstalled.
        ~Holder() { instance.reset(); }
    };
};

}  // namespace Corvantis
