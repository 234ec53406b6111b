#pragma once

#include <vector>

#include "infrastructure/ui/panels/RootType.h"

namespace Infrastructure {

/// Marks the class of screen that the manager falls back to. Set it where the screen's library registers its types:
/// `DefaultScreenAttribute::Mark<Loading>(/*autoShow=*/true);`
struct DefaultScreenAttribute {
    RootType screen;
    /// Whether it is shown as soon as the manager is initialized.
    bool autoShow = false;

    /// Marking a class again changes nothing.
    template <class T>
    static void Mark(bool autoShow) {
        Add({RootType::Of<T>(), autoShow});
    }

    /// In the order of marking.
    [[nodiscard]] static std::vector<DefaultScreenAttribute> All();

private:
    static void Add(const DefaultScreenAttribute& attribute);
};

}  // namespace Infrastructure
