#pragma once

/// Where each kind of transparent renderer is drawn unless it is told otherwise: markings on the ground first.
namespace Engine::SortingOrders {

inline constexpr int SHAPE = -10;
inline constexpr int SPRITE = 0;
inline constexpr int TRAIL = 10;
inline constexpr int PARTICLES = 20;
inline constexpr int TEXT = 30;

}  // namespace Engine::SortingOrders
