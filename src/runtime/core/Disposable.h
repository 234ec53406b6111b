#pragma once

#include <utility>

inline namespace Runtime {

/// Something whose life ends with hooks, or before its owner's. A second `Dispose` does nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

/// Runs a function when the block is left, however that happens. The function must not throw.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : _function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (_armed) _function();
    }

    void Dismiss() { _armed = false; }

private:
    Function _function;
    bool _armed = true;
};

}  // namespace Runtime
