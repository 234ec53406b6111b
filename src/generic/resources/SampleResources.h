#pragma once

#include <vector>

#include "generic/resources/ResourceContainer.h"

/// A worked example of a table of polymorphic values that refer to each other. The game reads none of it.
namespace Generic::ResourceManagement {

struct ITest {
    virtual ~ITest() = default;
};

struct Test final : ITest {
    std::vector<FieldReference<ITest>> resourceContainerA;

    REFLECT(Test, (ITest), resourceContainerA)
};

struct TestB final : ITest {
    int test = 0;

    REFLECT(TestB, (ITest), test)
};

}  // namespace Generic::ResourceManagement
