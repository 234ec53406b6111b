#pragma once

#include "engine/render/scene/Renderer.h"
#include "engine/scene/Gradient.h"
#include "game/view/core/View.h"
#include "game/view/effects/EffectBase.h"
#include "game/view/text/TextParticleHelper.h"

/// What shows a hit. These see only the hits of the last tick before their update.
namespace GameLogic {

/// A view that works on all renderers below a node, inactive ones included.
class ModelView : public View {
public:
    Engine::Handle<Engine::Transform> modelContainer;

    void OnCreated() override;

protected:
    std::vector<Engine::Handle<Engine::Renderer>> _models;

    REFLECT(ModelView, (View), modelContainer)
};

/// Tints the model by its share of health, whenever it is hit.
class DamageColorView final : public ModelView {
public:
    Engine::Gradient gradient;

    void OnInitialize() override { SetColor(); }
    void OnUpdate() override;

private:
    void SetColor() const;

    REFLECT(DamageColorView, (ModelView), gradient)
};

/// Moves the model to the layer that flashes, for a moment after a hit. Further hits do not lengthen that moment.
class HitHighlightView final : public ModelView {
public:
    void OnInitialize() override { SetHighlighted(false); }
    void OnUpdate() override;

private:
    void SetHighlighted(bool highlighted);

    bool _highlighted = false;
    float _highlightEndTime = 0;

    REFLECT(HitHighlightView, (ModelView))
};

/// Pops up the damage taken, rounded up: healing, which comes as negative damage, shows with a minus.
class DamageParticleView final : public View {
public:
    Color color = Color::White();
    /// Its local x scale is the size of the number.
    Engine::Handle<Engine::Transform> spawnPoint;
    Engine::Handle<TextParticleHelper> textParticleTemplate;

    void OnCreated() override { _textParticleInstance = TextParticleHelper::GetInstance(*textParticleTemplate); }
    void OnUpdate() override;

private:
    Engine::Handle<TextParticleHelper> _textParticleInstance;

    REFLECT(DamageParticleView, (View), color, spawnPoint, textParticleTemplate)
};

/// Begins and at once ends its effects, at every hit.
class HitEffectView : public View {
public:
    Effects hitEffects;

    void OnCreated() override;
    void OnUpdate() override;

private:
    [[nodiscard]] virtual bool HasHit() const = 0;

    REFLECT(HitEffectView, (View), hitEffects)
};

class DealtHitEffectView final : public HitEffectView {
    [[nodiscard]] bool HasHit() const override;

    REFLECT(DealtHitEffectView, (HitEffectView))
};

class ReceivedHitEffectView final : public HitEffectView {
    [[nodiscard]] bool HasHit() const override;

    REFLECT(ReceivedHitEffectView, (HitEffectView))
};

}  // namespace GameLogic
