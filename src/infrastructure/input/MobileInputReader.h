#pragma once

#include "infrastructure/input/BaseInputReader.h"

namespace Infrastructure {

/// Follows the first finger. Only a finger that is alone on the screen counts toward a double tap.
class MobileInputReader final : public BaseInputReader {
public:
    [[nodiscard]] bool Holding() const override;

private:
    void ReadInput() override;
};

}  // namespace Infrastructure
