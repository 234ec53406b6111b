#pragma once

#include <array>
#include <concepts>
#include <tuple>

#include "runtime/core/Enum.h"
#include "runtime/core/Exception.h"

namespace GameLogic {

// Each stat is named once, in one of these runs. Their order gives the stat numbers, which content may store.
#define MOTION_STATS RotationSpeed, MovementSpeed
#define SQUAD_STATS DamagePauseTime, ExperienceMultiplier, ActiveSpellChargeMultiplier
#define PHYSICS_STATS AngularDamping, LinearDamping, Mass, ColliderScale
#define INTERACTION_STATS                                                                      \
    Interaction_Range, InteractionMagnet_Range, Interaction_Damage_Radius, Interaction_Damage, \
        Interaction_DamageCooldown
#define SPELL_BASE_STATS                                                                           \
    Spell_MovementSpeed, Spell_RotationSpeed, Spell_Duration, Spell_Scale, Spell_PenetrationCount, \
        Spell_PenetrationDestroyDelay
#define SPELL_DAMAGE_STATS SpellPushForce, SpellDamage_Clear
#define SPELL_ACTION_STATS                                                                                         \
    SpellAction_Period, SpellAction_Distance, SpellAction_DistancePeriod, SpellAction_Count, SpellAction_Duration, \
        SpellAction_CountProbability
#define SPELL_CAST_STATS \
    SpellCast_Count, SpellCast_CountProbability, SpellCast_SpawnDistance, SpellCast_AimDistance, SpellCast_SpreadAngle
#define SPELL_STATS SPELL_BASE_STATS, SPELL_DAMAGE_STATS, SPELL_ACTION_STATS, SPELL_CAST_STATS
#define ALL_STATS MOTION_STATS, SQUAD_STATS, CollisionDamage, PHYSICS_STATS, Health, INTERACTION_STATS, SPELL_STATS

/// Every number that the battle tunes per entity.
enum class StatType { ALL_STATS };
REFLECT_ENUM(StatType, ALL_STATS)

constexpr int STAT_COUNT = EnumValues<StatType>().size();

/// True for `StatType` and its subsets.
template <class T>
inline constexpr bool IS_STAT_ENUM = std::same_as<T, StatType>;
template <class T>
concept StatEnum = IS_STAT_ENUM<T>;

// A subset's members have the names and numbers that they have in `StatType`, so a cast converts between any two.
#define STAT_MEMBER(unused, stat) stat = static_cast<int>(StatType::stat),
#define STAT_SUBSET(Name, ...)                                                   \
    enum class Name { BOOST_DESCRIBE_PP_FOR_EACH(STAT_MEMBER, _, __VA_ARGS__) }; \
    REFLECT_ENUM(Name, __VA_ARGS__)                                              \
    template <>                                                                  \
    inline constexpr bool IS_STAT_ENUM<Name> = true

/// What a spell can change on its owner.
STAT_SUBSET(CharacterStatType, MOTION_STATS, PHYSICS_STATS, Health);
STAT_SUBSET(PlayerCharacterStatType, MOTION_STATS, SQUAD_STATS, PHYSICS_STATS, Health, INTERACTION_STATS, SPELL_STATS);
STAT_SUBSET(MobStatType, MOTION_STATS, CollisionDamage, PHYSICS_STATS, Health, SPELL_STATS);
/// Interaction objects, without and with health.
STAT_SUBSET(NeutralStatType, PHYSICS_STATS);
STAT_SUBSET(DamageableNeutralStatType, PHYSICS_STATS, Health);
STAT_SUBSET(SpellStatType, SPELL_STATS);

STAT_SUBSET(PhysicsStatType, PHYSICS_STATS);
STAT_SUBSET(HealthStatType, Health);
STAT_SUBSET(InteractionStatType, INTERACTION_STATS);
STAT_SUBSET(SpellBaseStatType, SPELL_BASE_STATS);
STAT_SUBSET(SpellDamageStatType, SPELL_DAMAGE_STATS);
STAT_SUBSET(SpellActionStatType, SPELL_ACTION_STATS);
STAT_SUBSET(SpellCastStatType, SPELL_CAST_STATS);

/// The stats whose changes are collected for a system to apply.
STAT_SUBSET(TrackChangesStatType, ColliderScale);
/// The stats that are a current value under a maximum.
STAT_SUBSET(LimitedStatType, Health);
/// The stats that are in radians.
STAT_SUBSET(AngleStatType, Spell_RotationSpeed, SpellCast_SpreadAngle);

#undef STAT_SUBSET
#undef STAT_MEMBER
#undef ALL_STATS
#undef SPELL_STATS
#undef SPELL_CAST_STATS
#undef SPELL_ACTION_STATS
#undef SPELL_DAMAGE_STATS
#undef SPELL_BASE_STATS
#undef INTERACTION_STATS
#undef PHYSICS_STATS
#undef SQUAD_STATS
#undef MOTION_STATS

/// A stat's number, known to be in range. A member of any stat enum converts to it.
class StatIndex {
public:
    constexpr StatIndex(StatEnum auto statType) : StatIndex(static_cast<int>(statType)) {}
    constexpr explicit StatIndex(int number) : _number(number) {
        if (number < 0 || number >= STAT_COUNT) ThrowIndexOutOfRange(number, STAT_COUNT);
    }

    constexpr operator size_t() const { return _number; }

private:
    int _number;
};

/// The stats of an enum, by ascending number.
template <StatEnum T>
inline constexpr auto STATS_OF = std::apply(
    [](auto... statTypes) { return std::array<StatIndex, sizeof...(statTypes)>{statTypes...}; }, EnumValues<T>());

}  // namespace GameLogic
