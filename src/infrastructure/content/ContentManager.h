/*
 * Forwards static lookups to the installed `ContentManagementSystem`, so that callers such as
 * `ContentReference` need not be handed one. It asks for the instance at each call and keeps
 * nothing itself.
 */
#pragma once

#include <string>

#include "corvantis/services/StaticWrapper.h"
#include "infrastructure/content/ContentManagementSystem.h"

namespace Infrastructure {

/// How the game reads its configuration: the lookups of the installed `ContentManagementSystem`.
class ContentManager : public Corvantis::StaticWrapper<ContentManagementSystem> {
public:
    template <class T>
    [[nodiscard]] static const T& Get() {
        return Instance().Get<T>();
    }
    template <class T>
    [[nodiscard]] static const T& Get(const std::string& id) {
        return Instance().Get<T>(id);
    }

    template <class T>
    [[nodiscard]] static bool Has() {
        return Instance().Has<T>();
    }
    template <class T>
    [[nodiscard]] static bool Has(const std::string& id) {
        return Instance().Has<T>(id);
    }

    // The view reads the registry's own list, so use it up before the system is disposed or
    // registers more.
    template <class T>
    [[nodiscard]] static auto GetAll() {
        return Instance().GetAll<T>();
    }
};

}  // namespace Infrastructure
