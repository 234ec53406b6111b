#pragma once

#include <typeindex>

#include "infrastructure/ui/widgets/UIFactory.h"

namespace Infrastructure {

/// A class of screen, window or popup, as a value that its manager can look up and have made.
struct RootType {
    std::type_index id;
    WidgetType widget;

    template <class T>
    [[nodiscard]] static RootType Of() {
        return {typeid(T), WidgetType::Of<T>()};
    }
};

}  // namespace Infrastructure
