#pragma once

#include <string_view>

#include "runtime/core/Enum.h"
#include "runtime/core/Text.h"

/// What the services' checks and commands share. Every action has an enum of reasons against it, led by `None`.
namespace Game::Internal {

/// Tells a caller who wants to know, and returns whether the action is allowed.
template <class ErrorCode>
bool Report(ErrorCode found, ErrorCode* errorCode) {
    if (errorCode) *errorCode = found;
    return found == ErrorCode::None;
}

/// Throws unless the action is allowed. The code's name fills the placeholder after those of the indexes.
template <class ErrorCode>
void Demand(ErrorCode found, std::string_view format, auto... indexes) {
    if (found != ErrorCode::None) throw Exception(Text::Format(format, indexes..., EnumName(found)));
}

}  // namespace Game::Internal
