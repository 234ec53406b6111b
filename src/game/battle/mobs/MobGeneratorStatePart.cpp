/*
 * Keeps the battle supplied with mobs within a budget of points and a maximum count. One timer
 * adds points and another spends them on groups from MobGenerator. Each mob remembers its price,
 * which SpawnMob takes from the budget and OnMobDestroyed gives back. AdvanceTick deals with mobs
 * that the squad has left behind. Initialize has to run before OnGameStart, which reads the config
 * found there, and SetSpawnPeriod works only once OnGameStart has made the timers.
 */
#include "game/battle/mobs/MobGeneratorStatePart.h"

#include <numbers>

#include "corvantis/services/QLog.h"
#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/battle/time/TimeStatePart.h"

using namespace Corvantis;
using namespace Generic;

namespace GameLogic {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// Silent until a developer turns it on.
const QLogContext* GenerationDebug() {
    struct Holder {
        std::shared_ptr<QLogContext> context = QLogContext::Create("MobGenerationDebug", QLogType::None);
    };
    // The static holder owns the context, so the raw pointer stays valid after the return.
    return Static<Holder>().context.get();
}

Vec2 SquadCentre() {
    return ServiceLocator<PlayerStatePart>::Require().squadData.averagePosition;
}

}  // namespace

MobGeneratorStatePart::~MobGeneratorStatePart() {
    // Takes back the registration made in Initialize, so that the locator isn't left with a
    // dangling pointer.
    ServiceLocator<IMobSpawner>::UnRegister(this);
}

void MobGeneratorStatePart::Initialize() {
    ServiceLocator<IMobSpawner>::Register(this);
    _mobGeneratorConfig = &ServiceLocator<const MobGeneratorConfig>::Require();
    _mobGenerator = MobGenerator(Require(_mobGeneratorConfig->mobGenerationList, "mob generation list"));
}

void MobGeneratorStatePart::OnGameStart() {
    const GeneratorSettings& settings = _mobGeneratorConfig->generatorSettings;
    ScheduleEvents();
    _spawnMobsIntervalTimer =
        IntervalTimer::CreateFromMain({this, &MobGeneratorStatePart::SpawnGroups}, settings.spawnPeriod);
    _addGenerationPointsIntervalTimer = IntervalTimer::CreateFromMain({this, &MobGeneratorStatePart::AddPeriodicPoints},
                                                                      settings.addGenerationPointsInterval);
    _maxMobsCount = settings.maxMobsCount;
    ChangeGenerationPoints(settings.startGenerationPoints);
}

void MobGeneratorStatePart::DeInitialize() {
    // Both timers call back into this object, so they are dropped here.
    _spawnMobsIntervalTimer.reset();
    _addGenerationPointsIntervalTimer.reset();
}

void MobGeneratorStatePart::AdvanceTick() {
    const Vec2 centre = SquadCentre();
    // Squared once, so that the loop needs no square root for each mob.
    const float sqrRadius = _mobGeneratorConfig->respawnMobRadius * _mobGeneratorConfig->respawnMobRadius;
    for (const auto& [entity, mob] : Require(ArchetypesStateExt::GetArchetype<MobCharacter>())) {
        const Vec2 offset = PhysicsStatePartExt::ReadPosition(entity) - centre;
        if (Float2MathExt::SqrMagnitude(offset) > sqrRadius && !DestroyStatePartExt::HasDestroyRequest(entity)) {
            HandleOutOfBounds(entity, mob.outOfBoundsBhv, centre, offset);
        }
    }
}

Entity MobGeneratorStatePart::SpawnMob(Vec2 position, float rotation, const MobCharacterConfig& mobConfig,
                                       int generationPointsPrice, OutOfBoundsBhv outOfBoundsBhv) {
    const Entity entity = Entity::Create(mobConfig.Name());
    PhysicsStatePartExt::SetPositionAndRotation(entity, position, rotation);
    // Tagged first: its spells inherit its tags from the moment that they start.
    TagsExt::MakeTagged(entity);
    mobConfig.mobCharacterConfigData.Apply(entity, ServiceLocator<const PhysicsMaterialConfig>::Require(),
                                           mobConfig.Name());

    // The price is kept on the mob for its refund, and the behaviour for AdvanceTick. Neither the
    // maximum nor the budget is checked here: that is up to SpawnGroups, and other callers may go
    // past both.
    MobCharacter& mob = ArchetypesStateExt::Get<MobCharacter>(entity);
    mob.generationPointsPrice = generationPointsPrice;
    mob.outOfBoundsBhv = outOfBoundsBhv;
    ChangeGenerationPoints(-generationPointsPrice);
    ++_mobsCount;
    return entity;
}

Entity MobGeneratorStatePart::SpawnMob(const MobCharacterConfig& mobConfig, int generationPointsPrice,
                                       OutOfBoundsBhv outOfBoundsBhv) {
    const auto [position, rotation] = GetRandomSpawnPosition(SquadCentre());
    return SpawnMob(position, rotation, mobConfig, generationPointsPrice, outOfBoundsBhv);
}

void MobGeneratorStatePart::OnMobDestroyed(MobCharacter mob) {
    if (_mobsCount < 1) {
        QLog::LogError(this, "Mobs count already 0");
    } else {
        --_mobsCount;
    }
    // Returns what the mob cost: with 10 points, a mob of 3 leaves 7 while it lives and brings
    // back 10 when it goes. This happens before the event, so handlers find the count and the
    // points up to date.
    ChangeGenerationPoints(mob.generationPointsPrice);
    MobDestroyed.Invoke(mob);
}

void MobGeneratorStatePart::SetSpawnPeriod(float spawnPeriod) {
    QLog::Log(this, spawnPeriod);
    Require(_spawnMobsIntervalTimer, "spawn timer").SetInterval(spawnPeriod);
}

void MobGeneratorStatePart::SetMaxMobsCount(int maxMobsCount) {
    QLog::Log(this, maxMobsCount);
    _maxMobsCount = maxMobsCount;
}

MobGeneratorStatePart::Place MobGeneratorStatePart::GetRandomSpawnPosition(Vec2 centre) const {
    const float radius =
        Random::Shared().Range(_mobGeneratorConfig->minSpawnRadius, _mobGeneratorConfig->maxSpawnRadius);
    const float bearing = Random::Shared().Range(0.f, 2 * PI);
    // The mob stands at `bearing` as seen from the centre, and half a turn more makes it look
    // back: at bearing 0 it is to the right of the centre and faces left.
    return {centre + radius * Float2MathExt::CosSin(bearing), bearing + PI};
}

void MobGeneratorStatePart::ScheduleEvents() const {
    TimeStatePart& time = ServiceLocator<TimeStatePart>::Require();
    for (const GeneratorEvent& event : _mobGeneratorConfig->events) {
        // `event` is captured by reference and belongs to the config, which has to live until the
        // action runs. Begin times count from the moment of scheduling.
        time.AddAction(time.Time() + event.beginTime, [&event] {
            for (const auto& action : event.actions) Require(action, "generator action").Run();
        });
    }
}

void MobGeneratorStatePart::SpawnGroups() {
    // Both limits are checked between groups, not within one: with 8 of 10 mobs, a group of 5
    // still comes whole and makes 13, and then the loop ends.
    while (_mobsCount < _maxMobsCount && _generationPoints > 0) {
        QLog::LogFormat(GenerationDebug(), "mobs count={0}/{1}, points={2}", _mobsCount, _maxMobsCount,
                        _generationPoints);
        const MobGroupConfig* group = _mobGenerator.TryGenerate(_generationPoints, TagsStatePart::GetWorldContext());
        // No row is open at these points and tags, so the rest of the budget waits for the next
        // run of the timer.
        if (!group) return;

        const int countBefore = _mobsCount;
        SpawnGroup(*group);
        // An empty group changes nothing, so it could be drawn for ever.
        if (_mobsCount == countBefore) return;
    }
}

void MobGeneratorStatePart::SpawnGroup(const MobGroupConfig& group) {
    QLog::LogFormat(GenerationDebug(), "generated group={0}, total price={1}", group.GroupId,
                    group.GetTotalGenerationPointsPrice());
    // Spawned whole, even past the maximum.
    for (const MobGenerationElement& element : group.Elements) {
        for (int i = 0; i < element.count; ++i)
            SpawnMob(Require(element.mob, "mob"), element.generationPointsPrice, element.outOfBoundsBhv);
    }
}

void MobGeneratorStatePart::AddPeriodicPoints() {
    ChangeGenerationPoints(_mobGeneratorConfig->generatorSettings.addGenerationPoints);
}

void MobGeneratorStatePart::ChangeGenerationPoints(int change) {
    // Added with wrapping, so an overflow has a defined result. The balance may also drop to 0 or
    // below, and SpawnGroups then waits until it is positive again.
    const int points = WrappingAdd(_generationPoints, change);
    if (points > 0) QLog::LogFormat(GenerationDebug(), "{0} -> {1}", _generationPoints, points);
    _generationPoints = points;
}

void MobGeneratorStatePart::HandleOutOfBounds(Entity mob, OutOfBoundsBhv behaviour, Vec2 centre, Vec2 offset) const {
    if (behaviour == OutOfBoundsBhv::Destroy) return DestroyStatePartExt::RequestKill(mob);

    // Shift keeps the mob's direction from the squad and brings it in to the minimum spawn radius:
    // an offset of (30, 40) has length 50, so a radius of 10 scales it by 0.2 to (6, 8). The
    // division is sound because AdvanceTick passes only offsets longer than the respawn radius,
    // hence not zero. The negated offset turns the mob towards the centre. Other behaviours get a
    // random place on the spawn ring.
    const Place place = behaviour == OutOfBoundsBhv::Shift
                            ? Place{centre + offset * (_mobGeneratorConfig->minSpawnRadius / glm::length(offset)),
                                    Float2MathExt::Atan(-offset)}
                            : GetRandomSpawnPosition(centre);
    // The new place has to lie within the respawn radius, or the next tick would move the mob
    // again.
    PhysicsStatePartExt::SetPositionAndRotation(mob, place.position, place.rotation);
}

}  // namespace GameLogic
