#pragma once

#include <concepts>
#include <memory>

#include "infrastructure/localization/TextLocalizationArgs.h"

namespace Infrastructure {

/// A text's recipe, or none, as a member of a widget's record. It holds functions, so only its copies are equal to it.
/// A key converts to one: `{.labelLocArgs = LocKeys::BUTTON_BUY}`.
class SharedLocArgs {
public:
    SharedLocArgs() = default;
    template <std::convertible_to<TextLocalizationArgs> Source>
    SharedLocArgs(Source args) : _args(std::make_shared<const TextLocalizationArgs>(std::move(args))) {}

    /// Null when there is none.
    [[nodiscard]] const TextLocalizationArgs* Get() const { return _args.get(); }

    bool operator==(const SharedLocArgs&) const = default;

private:
    std::shared_ptr<const TextLocalizationArgs> _args;
};

}  // namespace Infrastructure
