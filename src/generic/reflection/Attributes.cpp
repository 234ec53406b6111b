/*
 * Turns a named background colour into its RGB value, using the enum value as an index into a
 * table.
 */
#include "generic/reflection/Attributes.h"

namespace Tessaply {
namespace {

/// In the order of `BackgroundColor`.
constexpr Color BACKGROUND_COLORS[] = {
    {1, 0, 0}, {0, 1, 0},          {0, 0, 1}, {1, 1, 1},
    {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 1}, {1, 0.92156863f, 0.015686275f},
    {0, 1, 1}, {0, 0, 0},
};

}  // namespace

// `Clear` has the same RGB as `Black`; the forced alpha is what makes it transparent.
BackgroundColorAttribute::BackgroundColorAttribute(BackgroundColor name, float alpha)
    : color(At(BACKGROUND_COLORS, static_cast<int>(name)).WithAlpha(name == BackgroundColor::Clear ? 0 : alpha)) {}

}  // namespace Tessaply
