#pragma once

namespace Generic {

/// The context of rows that need none.
struct EmptyContext {};

/// Stands for one row in a `Generator`: says what it weighs and whether it may be drawn now.
template <class TContext = void>
class IRowChecker {
public:
    virtual ~IRowChecker() = default;

    /// Never negative. It is read anew each time, so it may be computed.
    [[nodiscard]] virtual float Weight() const = 0;
    [[nodiscard]] virtual bool IsUnlocked(const TContext& context) const = 0;
};

/// `IRowChecker<>` serves rows that need no context.
template <>
class IRowChecker<void> : public IRowChecker<EmptyContext> {
public:
    [[nodiscard]] virtual bool IsUnlocked() const = 0;
    [[nodiscard]] bool IsUnlocked(const EmptyContext&) const final { return IsUnlocked(); }
};

}  // namespace Generic
