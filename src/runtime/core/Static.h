#pragma once

inline namespace Runtime {

namespace Detail {

void RegisterStatic(void (*destroy)());

template <class T, class Tag>
struct StaticSlot {
    static inline T* instance = nullptr;

    [[gnu::noinline]] static T& Create() {
        instance = new T();
        RegisterStatic([] {
            // Still reachable while its destructor runs: members often unregister themselves from their holder.
            delete instance;
            instance = nullptr;
        });
        return *instance;
    }
};

}  // namespace Detail

/// The one process-wide `T`, made on first use. `Tag` tells apart several of one type. Main thread only.
/// Nothing destroys it at exit, so there is no order of destruction to get wrong; never keep the reference in
/// another static, since `ResetStatics` would leave it dangling.
template <class T, class Tag = T>
[[nodiscard]] T& Static() {
    using Slot = Detail::StaticSlot<T, Tag>;
    return Slot::instance ? *Slot::instance : Slot::Create();
}

/// Destroys every `Static`, latest first, which brings the process back to how it started.
void ResetStatics();

}  // namespace Runtime
