#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/animation/AnimatedComponent.h"
#include "engine/render/effects/EmitterShape.h"
#include "engine/render/gpu/Color32.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Gradient.h"

namespace Engine {

class ParticleSystemRenderer;

/// A number drawn anew for each particle. In content: a number, or [min, max].
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float min, float max) : min(min), max(max) {}
};

/// Two vectors of each particle that mean whatever its shader takes them for.
enum class ParticleCustomData { Custom1, Custom2 };

struct Particle {
    Vec3 position;
    Vec3 velocity;
    /// Before the system's curves over its lifetime.
    Vec3 startSize{1};
    Color32 startColor;
    /// In degrees, and degrees a second.
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    std::array<Vec4, 2> customData;
};

/// What one emitted particle takes in place of the system's own start values.
struct EmitParams {
    /// In the space in which the system simulates.
    std::optional<Vec3> position;
    /// Adds the emitter shape's scatter to `position`.
    bool applyShapeToPosition = false;
    std::optional<Color32> startColor;
    std::optional<Vec3> startSize;
};

/// Emits and moves particles; the `ParticleSystemRenderer` beside it shows them. They live out their lives whether or
/// not it is playing, and vanish when it is disabled. Its chance is its own, so effects never disturb a battle's.
class ParticleSystem final : public AnimatedComponent {
public:
    /// Plays whenever it is enabled.
    bool playOnAwake = true;
    /// Switched off while playing, it lets the present cycle finish.
    bool looping = false;
    /// Of one cycle, in seconds.
    float duration = 1;
    /// Before the first cycle.
    float startDelay = 0;
    /// Particles at the start of each cycle, and a second throughout it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 1000;
    /// Particles stay behind when the object moves. Its scale then counts only at their birth.
    bool worldSpace = false;
    EmitterShape shape;

    ParticleRange startLifetime = 1;
    ParticleRange startSpeed = 0;
    ParticleRange startSize = 1;
    /// In degrees, and degrees a second.
    ParticleRange startRotation = 0;
    ParticleRange spin = 0;
    Color startColor = Color::White();
    /// What each new particle gets in its custom data.
    Vec4 custom1;
    Vec4 custom2;

    /// Along -y, in units a second squared; negative rises.
    float gravity = 0;
    /// How fast speed is lost: about this share a second.
    float drag = 0;
    /// Both multiply the start value, from birth at 0 to death at 1.
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(1);
    Gradient colorOverLifetime;

    /// Adds it when it is not there yet, as the content loader does.
    [[nodiscard]] ParticleSystemRenderer& GetRenderer() const;
    /// The largest start size.
    [[nodiscard]] float StartSizeMultiplier() const { return startSize.max; }

    /// Starts emitting from the beginning, also in the active systems below it. Live particles stay.
    void Play();
    /// Ends emitting, there too.
    void Stop();
    [[nodiscard]] bool IsEmitting() const { return _isEmitting; }
    void Clear() { _particles.clear(); }

    /// Adds one particle, which is at once the last of `Particles`. In a full system the oldest makes room.
    void Emit(const EmitParams& params = {});

    /// Oldest first.
    [[nodiscard]] std::span<const Particle> Particles() const { return _particles; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Copies as many as fit, and returns their number.
    int GetParticles(std::span<Particle> buffer) const;
    void SetParticles(std::span<const Particle> particles) { _particles.assign(particles.begin(), particles.end()); }

    /// One entry for each live particle, in their order.
    void GetCustomParticleData(std::vector<Vec4>& data, ParticleCustomData stream) const;
    void SetCustomParticleData(std::span<const Vec4> data, ParticleCustomData stream);

    void Advance(float deltaTime) override;
    void OnContentLoaded() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void MoveParticles(float deltaTime);
    void RunEmitter(float deltaTime);
    void EmitWhileRoom(int count);

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _cycleTime = 0;  // negative during the delay
    float _owedParticles = 0;

    REFLECT(ParticleSystem, (AnimatedComponent), playOnAwake, looping, duration, startDelay, burst, rate, maxParticles,
            worldSpace, shape, startLifetime, startSpeed, startSize, startRotation, spin, startColor, custom1, custom2,
            gravity, drag, sizeOverLifetime, colorOverLifetime)
};

}  // namespace Engine

template <>
struct Runtime::Serializer<Engine::ParticleRange> {
    static void Read(Engine::ParticleRange& range, const Json& json, JsonReader& reader);
};
