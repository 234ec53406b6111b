#pragma once

namespace GameLogic {

/// An asset that the rules and the saves know by a number.
class IIdentifiableConfig {
public:
    virtual ~IIdentifiableConfig() = default;

    [[nodiscard]] virtual int Id() const = 0;
    virtual void SetId(int newId) = 0;
};

}  // namespace GameLogic
