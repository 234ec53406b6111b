#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Infrastructure {

/// From the start angle, `Top` runs clockwise, `Bottom` counter-clockwise, and `Middle` to both sides.
enum class RadialLayoutGroupAlignment { Top, Middle, Bottom };
REFLECT_ENUM(RadialLayoutGroupAlignment, Top, Middle, Bottom)

/// Places its children on the ellipse that touches its rect. Angles are in radians.
class RadialLayoutGroup final : public Engine::LayoutGroup {
public:
    RadialLayoutGroupAlignment alignment = RadialLayoutGroupAlignment::Top;
    /// How far outside the ellipse they stand.
    float padding = 0;
    float startAngle = 0;
    /// Added to every step.
    float angleSpacing = 0;
    /// Shares out the full turn; otherwise each child steps by its size and `spacing`.
    bool equalSpacing = false;
    float spacing = 0;
    /// Multiplies every step.
    float spacingFactor = 1;
    /// Takes the children last first.
    bool clockwise = false;

    [[nodiscard]] static std::string DisplayRad(float value);

    void CalculateLayoutInputHorizontal() override { PlaceChildren(); }
    void CalculateLayoutInputVertical() override { PlaceChildren(); }

private:
    void OnEnable() override;
    void PlaceChildren() const;
    [[nodiscard]] float StepOf(const Engine::RectTransform& child, float count) const;

    // A group's usual padding and alignment mean nothing here, so content cannot set them.
    REFLECT(RadialLayoutGroup, (Engine::UIBehaviour), alignment, padding, startAngle, angleSpacing, equalSpacing,
            spacing, spacingFactor, clockwise)
};

}  // namespace Infrastructure
