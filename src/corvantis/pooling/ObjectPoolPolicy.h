#pragma once

#include <memory>

namespace Corvantis {

/// What is particular to the objects of a pool. `T` is what the pool stores: a value, an owning pointer or a handle.
template <class T>
class IObjectPoolPolicy {
public:
    virtual ~IObjectPoolPolicy() = default;

    [[nodiscard]] virtual T Create() = 0;
    /// Runs for every object handed out, new or reused.
    virtual void OnGet(T& obj) = 0;
    /// Runs for every object given back, and for those made in advance.
    virtual void OnRelease(T& obj) = 0;
    /// Runs for every object that the pool lets go for good.
    virtual void OnDispose(T& obj) = 0;
};

/// Makes objects with their default constructor, and disposes those that have `Dispose`.
/// A `unique_ptr` or `shared_ptr` stands for the object behind it.
template <class T>
class DefaultObjectPoolPolicy : public IObjectPoolPolicy<T> {
public:
    [[nodiscard]] T Create() override {
        if constexpr (requires { T(std::unique_ptr<typename T::element_type>(new T::element_type())); }) {
            return std::make_unique<typename T::element_type>();
        } else {
            return T();
        }
    }

    void OnGet(T&) override {}
    void OnRelease(T&) override {}

    void OnDispose(T& obj) override {
        if constexpr (requires { obj.Dispose(); }) {
            obj.Dispose();
        } else if constexpr (requires { obj->Dispose(); }) {
            if (obj) obj->Dispose();
        }
    }
};

}  // namespace Corvantis
