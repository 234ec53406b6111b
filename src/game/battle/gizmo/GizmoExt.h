#pragma once

#include <vector>

#include "game/battle/physics/Rotation.h"

/// Outlines of colliders and query shapes, for a developer's eyes. They lie as those of `CastExt` do.
/// Without an `IGizmoCanvas`, which is how players run the game, nothing is drawn and no request is kept.
namespace GameLogic::GizmoExt {

/// Above the ground, at which all is drawn.
constexpr float HEIGHT = 0.5f;
/// The points of a circle, and the segments of an arc that makes a full turn.
constexpr int CIRCLE_PRECISE = 60;
constexpr int FRAMES_FOR_ONCE_DRAWING = 10;
constexpr Color ORANGE{1, 0.5f, 0, 1};

// These draw at once. `rad` is a sector's whole opening.
void DrawLine_TopDown(Vec2 a, Vec2 b, Color color);
void DrawPolygon_TopDown(Vec2 position, const std::vector<Vec2>& points, Rotation rotation, Color color);
void DrawCircle_TopDown(Vec2 position, float radius, Color color);
void DrawSector_TopDown(Vec2 position, Rotation rotation, float radius, float rad, Color color);
void DrawCutSector_TopDown(Vec2 position, Rotation rotation, float minRadius, float maxRadius, float rad, Color color);
void DrawBox_TopDown(Vec2 position, Rotation rotation, Vec2 size, Color color);

// These draw in this frame and `frames` more.
void RequestDrawLine_TopDown(Vec2 a, Vec2 b, Color color, int frames = 1);
void RequestDrawPolygon_TopDown(Vec2 position, const std::vector<Vec2>& points, Rotation rotation, Color color,
                                int frames = 1);
void RequestDrawCircle_TopDown(Vec2 position, float radius, Color color, int frames = 1);
void RequestDrawSector_TopDown(Vec2 position, Rotation rotation, float radius, float rad, Color color, int frames = 1);
void RequestDrawCutSector_TopDown(Vec2 position, Rotation rotation, float minRadius, float maxRadius, float rad,
                                  Color color, int frames = 1);
void RequestDrawBox_TopDown(Vec2 position, Rotation rotation, Vec2 size, Color color, int frames = 1);

// For something that happens once, and would be gone too fast to see.
void RequestDrawLineOnce_TopDown(Vec2 a, Vec2 b, Color color);
void RequestDrawCircleOnce_TopDown(Vec2 position, float radius, Color color);
void RequestDrawSectorOnce_TopDown(Vec2 position, Rotation rotation, float radius, float rad, Color color);
void RequestDrawCutSectorOnce_TopDown(Vec2 position, Rotation rotation, float minRadius, float maxRadius, float rad,
                                      Color color);
void RequestDrawBoxOnce_TopDown(Vec2 position, Rotation rotation, Vec2 size, Color color);

/// Draws the requests, kind by kind in the order above. From the first request on, a `GizmoDrawer` does so each frame.
void DrawGizmo();
/// Ages the requests by a frame.
void ClearGizmo();

}  // namespace GameLogic::GizmoExt
