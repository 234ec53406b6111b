/*
 * Simulates particles in a list kept in order of birth. Advance first moves the living and drops
 * the dead, then runs the emitter, so new particles are not moved in the step that emits them. The
 * emitter's clock starts below zero for the delay and then counts through a cycle, with a burst at
 * its start and a rate throughout. Restart resets that clock but leaves live particles alone.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/effects/ParticleSystemRenderer.h"
#include "engine/render/scene/DrawList.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Random.h"
#include "runtime/core/Static.h"
#include "runtime/reflection/ValueSerializers.h"

namespace Engine {

namespace {

// One generator for all particle systems.
Random& Chance() {
    return Static<Random, ParticleSystem>();
}

float Draw(const ParticleRange& range) {
    // An infinite lifetime has no range to draw from.
    return range.min == range.max ? range.min : Chance().Range(range.min, range.max);
}

}  // namespace

ParticleSystemRenderer& ParticleSystem::GetRenderer() const {
    return GetSceneObject().GetOrAddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Emit(const EmitParams& params) {
    // The identity when simulating locally, where the renderer's object still carries the
    // particles along.
    const Mat4 toSimulation = worldSpace ? GetTransform().LocalToWorld() : Mat4(1);
    const EmitterShape::Sample sample = shape.Draw(Chance());
    // A w of 0 leaves out the translation, which the position below brings in itself.
    const Vec3 scatter = toSimulation * Vec4(sample.position, 0);

    Particle particle{.startColor = params.startColor.value_or(Color32::From(startColor)),
                      .customData{custom1, custom2}};
    particle.position = params.position.value_or(Vec3(toSimulation[3]));
    if (!params.position || params.applyShapeToPosition) particle.position += scatter;
    particle.velocity = toSimulation * Vec4(sample.direction * Draw(startSpeed), 0);
    // A given size is taken as it is; only a drawn one is scaled.
    particle.startSize = params.startSize ? *params.startSize : Vec3(Draw(startSize) * LargestScale(toSimulation));
    particle.rotation = Draw(startRotation);
    particle.spin = Draw(spin);
    particle.lifetime = Draw(startLifetime);

    // The floor of 1 keeps the erase off an empty list, and lets a direct Emit add its particle
    // even when `maxParticles` is 0.
    if (ParticleCount() >= std::max(maxParticles, 1)) _particles.erase(_particles.begin());
    _particles.push_back(particle);
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const int count = std::min(CountOf(buffer), ParticleCount());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return count;
}

void ParticleSystem::GetCustomParticleData(std::vector<Vec4>& data, ParticleCustomData stream) const {
    data.clear();
    for (const Particle& particle : _particles) data.push_back(At(particle.customData, static_cast<int>(stream)));
}

void ParticleSystem::SetCustomParticleData(std::span<const Vec4> data, ParticleCustomData stream) {
    // Surplus entries on either side are left alone.
    for (size_t i = 0; i < std::min(data.size(), _particles.size()); ++i) {
        At(_particles[i].customData, static_cast<int>(stream)) = data[i];
    }
}

void ParticleSystem::Advance(float deltaTime) {
    if (!_particles.empty()) MoveParticles(deltaTime);
    if (_isEmitting) RunEmitter(deltaTime);
}

void ParticleSystem::OnContentLoaded() {
    GetSceneObject().GetOrAddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    AnimatedComponent::OnEnable();
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    AnimatedComponent::OnDisable();
    _isEmitting = false;
    Clear();
}

void ParticleSystem::Restart() {
    _isEmitting = true;
    _isBurstDue = true;
    _cycleTime = -startDelay;
    _owedParticles = 0;
}

void ParticleSystem::MoveParticles(float deltaTime) {
    // Exponential, so the loss does not depend on the frame rate: with a drag of 1, two steps of
    // half a second keep 0.607 * 0.607 = 0.368, as one full second does.
    const float kept = std::exp(-drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        // This is the y of the simulation space, which turns with the object unless `worldSpace`
        // is set.
        particle.velocity.y -= gravity * deltaTime;
        particle.velocity *= kept;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
    }
    // An infinite lifetime never ends, and a NaN one ends at once.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::RunEmitter(float deltaTime) {
    // Time within the delay earns nothing: a step of 0.3 from -0.1 counts as 0.2 seconds.
    const float before = std::max(_cycleTime, 0.f);
    _cycleTime += deltaTime;
    if (_cycleTime < 0) return;

    if (std::exchange(_isBurstDue, false)) EmitWhileRoom(burst);
    // Without looping, time past the end is cut off; with it, that time belongs to the next cycle
    // and counts.
    _owedParticles += rate * ((looping ? _cycleTime : std::min(_cycleTime, duration)) - before);
    const float whole = std::floor(_owedParticles);
    // The fraction carries over: at 10 a second, steps of 0.25 emit 2 and then 3. Whole particles
    // that find no room are dropped, not saved up.
    _owedParticles -= whole;
    EmitWhileRoom(Saturate(whole));

    if (_cycleTime < duration) return;
    // A looping system has its next burst in the following Advance, and a single one ends here.
    _isEmitting = _isBurstDue = looping;
    // 2.3 seconds into a cycle of 1 leave 0.3, with one burst however many cycles were skipped. A
    // duration of 0 would make fmod return NaN.
    _cycleTime = duration > 0 ? std::fmod(_cycleTime, duration) : 0;
}

// Stops at the limit, whereas a direct Emit pushes out the oldest particle.
void ParticleSystem::EmitWhileRoom(int count) {
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Emit();
}

}  // namespace Engine

void Runtime::Serializer<Engine::ParticleRange>::Read(Engine::ParticleRange& range, const Json& json,
                                                      JsonReader& reader) {
    Vec2 bounds;
    Serializer<Vec2>::Read(bounds, json, reader);
    // The bounds keep their order from the file; nothing sorts them.
    range = {bounds.x, bounds.y};
}
