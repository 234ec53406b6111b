#include <sys/resource.h>

#include "engine/assets/Content.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/mobs/MobGeneratorStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "support/Bench.h"
#include "support/battle/ArrangedLevel.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/Bot.h"
#include "support/crowd/BareCrowd.h"

using namespace Corvantis;
using namespace GameLogic;

namespace {

constexpr int MEASURED_TICKS = 201;
constexpr int TICKS_IN_A_MINUTE = static_cast<int>(60 / BattleHarness::TICK);

/// Four characters who have learned their whole decks walk in a circle through a crowd of shipped mobs.
/// Every mob that they kill is replaced at its edge, and that counts as part of the tick.
class Siege {
public:
    explicit Siege(int mobCount) : _mobCount(mobCount) {
        _battle.GiveFullSquad();
        _battle.Start({.levelToLoad = &ArrangedLevel{.waves = R"("respawnMobRadius": 1000)"}.Write(_battle.engine)});
        _battle.Tick();
        LearnAllSpells();
        for (const Entity character : Squad().aliveCharacters)
            ArchetypesStateExt::Get<Invulnerability>(character).duration = 1e6f;
        for (int i = 0; i < mobCount; ++i) SpawnMob(i + CLEARING);
        for (int i = 0; i < BareCrowd::WARM_UP_TICKS; ++i) Tick();
    }

    /// Returns its time.
    double Tick() {
        BattleHarness::Part<PlayerInputSystem>().SetMovementInput(
            Generic::Float2MathExt::CosSin(GameWorld::Instance()->Time()));
        return Bench::Seconds([this] {
            while (BattleHarness::Part<MobGeneratorStatePart>().MobsCount() < _mobCount)
                SpawnMob(_mobCount + _spawned % 100);
            _battle.Tick();
        });
    }

    double MedianTick() {
        std::vector<double> times(MEASURED_TICKS);
        for (double& time : times) time = Tick();
        return Bench::Median(times);
    }

private:
    /// The places in the middle of the crowd that are left to the squad.
    static constexpr int CLEARING = 20;

    static SquadData& Squad() { return BattleHarness::Part<PlayerStatePart>().squadData; }

    static void LearnAllSpells() {
        Bot bot;
        while (BattleHarness::Part<PlayerUpgradeStatePart>().GetUnLearnedSpells().Count() > 0) {
            BattleHarness::Part<PlayerExperienceStatePart>().LevelUp(1);
            bot.ChooseUpgrades();
        }
    }

    void SpawnMob(int place) {
        const MobCharacterConfig& kind = *_mix[_spawned++ % _mix.size()];
        BattleHarness::Part<MobGeneratorStatePart>().SpawnMob(Squad().averagePosition + BareCrowd::OnSpiral(place), 0,
                                                              kind, 0, OutOfBoundsBhv::Shift);
    }

    static std::vector<const MobCharacterConfig*> LoadMix() {
        const std::pair<const char*, int> shares[] = {
            {"mobs/Gloop", 10}, {"mobs/Skitter", 6}, {"mobs/Spitter", 2}, {"mobs/Tusker", 1}, {"mobs/Hulk", 1}};
        std::vector<const MobCharacterConfig*> mix;
        for (const auto& [key, share] : shares)
            mix.insert(mix.end(), share, &Engine::Content::Load<MobCharacterConfig>(key));
        return mix;
    }

    BattleHarness _battle;
    std::vector<const MobCharacterConfig*> _mix = LoadMix();
    int _mobCount;
    int _spawned = 0;
};

/// Each battle gets a process as fresh as the first had.
double InSiege(int mobCount, const std::function<double(Siege&)>& measure) {
    ResetStatics();
    Siege siege(mobCount);
    return measure(siege);
}

double MeasureTick(Siege& siege) {
    BareCrowd bare;
    std::vector<double> ratios(MEASURED_TICKS);
    for (double& ratio : ratios) {
        const double work = siege.Tick();
        bare.Steer();
        ratio = work / Bench::Seconds([&] { bare.Step(); });
    }
    return Bench::Median(ratios);
}

double MeasureScale() {
    const auto perMob = [](int mobCount) { return InSiege(mobCount, &Siege::MedianTick) / mobCount; };
    // Two battles cannot run side by side, so they take turns a few times against the machine's moods.
    std::vector<double> ratios(3);
    for (double& ratio : ratios) {
        const double large = perMob(4000);
        ratio = large / perMob(500);
    }
    return Bench::Median(ratios);
}

double MeasureAllocations(Siege& siege) {
    const int64_t before = Bench::AllocationCount();
    for (int i = 0; i < MEASURED_TICKS; ++i) siege.Tick();
    return static_cast<double>(Bench::AllocationCount() - before) / MEASURED_TICKS;
}

/// In megabytes, of the whole process: code, content and battle.
double MeasurePeakMemory(Siege& siege) {
    for (int i = 0; i < TICKS_IN_A_MINUTE; ++i) siege.Tick();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {
                          // First, since the peak is that of the process so far.
                          {"memory/battle", 100, [] { return InSiege(2000, MeasurePeakMemory); }},
                          {"battle/tick", 2, [] { return InSiege(BareCrowd::SIZE, MeasureTick); }},
                          {"battle/scale", 1.5, MeasureScale},
                          {"battle/allocations", 5, [] { return InSiege(500, MeasureAllocations); }},
                      });
}
