#pragma once

#include <cstdint>

namespace Engine {

/// A key, by its place on a US keyboard, whatever the layout prints on it.
// clang-format off
enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown,
    Space, Escape, Return, Tab, Backspace, Delete, BackQuote,
    /// The character "~", however the layout types it; down for one frame.
    Tilde,
    LeftShift, RightShift, LeftControl, RightControl,
    Count,
};
// clang-format on

enum class MouseButton : uint8_t { Left, Right, Middle, Count };

}  // namespace Engine
