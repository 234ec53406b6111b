#pragma once

#include <memory>

inline namespace Runtime {

/// Tells a late callback whether its owner still lives. A default guard has no owner and is always alive.
class LifetimeGuard {
public:
    LifetimeGuard() = default;

    [[nodiscard]] bool IsAlive() const { return !_alive || *_alive; }

    bool operator==(const LifetimeGuard&) const = default;

private:
    friend class Lifetime;

    explicit LifetimeGuard(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// A member that hands out guards and kills them when its owner is destroyed.
/// Guards belong to an address, so a copied or moved owner starts a life of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { Renew(); }

    [[nodiscard]] LifetimeGuard Guard() const {
        if (!_alive) _alive = std::make_shared<bool>(true);
        return LifetimeGuard(_alive);
    }

    /// Kills the guards handed out so far; later ones are alive again. For pooled objects and superseded requests.
    void Renew() {
        if (_alive) *_alive = false;
        _alive.reset();
    }

private:
    mutable std::shared_ptr<bool> _alive;
};

/// A base for objects that receive callbacks: a `Delegate` bound to one of their methods is guarded by itself.
class Guarded {
public:
    [[nodiscard]] LifetimeGuard Guard() const { return _lifetime.Guard(); }

protected:
    Guarded() = default;
    ~Guarded() = default;

    /// Silences every callback bound so far, for an object whose life ends before its memory is freed.
    void DropCallbacks() { _lifetime.Renew(); }

private:
    Lifetime _lifetime;
};

}  // namespace Runtime
