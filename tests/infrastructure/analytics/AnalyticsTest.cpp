/*
 * Follows analytics events from their source to the integrations that receive them, and checks the
 * lookup of where the app was installed from. Fake integrations and an aggregator write what
 * happens to them into one shared call list, so that a test can compare the order of events across
 * objects. Start-up is steered through tasks that the tests complete, cancel or fail by hand. The
 * install tests use a fake device in the same way.
 */
#include <gmock/gmock.h>

#include "infrastructure/analytics/AnalyticsCenter.h"
#include "infrastructure/analytics/InstallInfoExt.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/TypeOf.h"
#include "support/core/LogCapture.h"
#include "support/device/FakeDevice.h"

namespace {

using namespace Corvantis;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::EndsWith;

// Shared by all the fakes, which is what makes the order between them visible. The tests compare
// the entire list, so an entry left from elsewhere would fail them.
std::vector<std::string>& Calls() {
    return Static<std::vector<std::string>>();
}

struct PaperAnalyticsIntegration : IAnalyticsIntegration {
    std::string tag;
    // Returned as the start-up task; left empty, it counts as finished at once.
    Task<> start;

    Task<> InitializeAsync(CancellationToken) override { return start; }
    void SendEvent(const AnalyticsEventArgs& args) override {
        // Notes the number of parameters, which reveals whether an aggregator has added one.
        Calls().push_back(Text::Format("{0} {1} {2}", tag, args.id, args.parameters.Count()));
    }
    void Dispose() override { Calls().push_back(tag + " disposed"); }

    REFLECT(PaperAnalyticsIntegration, (IAnalyticsIntegration))
};

// A second type is needed because the log names integrations by type, with the common ending
// removed.
struct SlateAnalyticsIntegration final : PaperAnalyticsIntegration {
    REFLECT(SlateAnalyticsIntegration, (PaperAnalyticsIntegration))
};

struct Knock {};

struct DoorAggregator final : AnalyticsAggregator {
    void OnInitialize() override {
        Subscribe<Knock>([this](const Knock&) { Send("Knock"); });
    }
    void OnBeforeSend(const std::string& id, AnalyticsParameters& parameters) override {
        // Sending Bark below comes back through this method, so without this check the calls would
        // never end.
        if (id != "Knock") return;
        parameters.Set("Answered", true);
        // Sent while Knock is still being prepared, so Bark reaches the integrations first.
        Send("Bark");
    }
    void OnDispose() override { Calls().emplace_back("door disposed"); }

    REFLECT(DoorAggregator, (AnalyticsAggregator))
};

struct AnalyticsCenterTest : testing::Test {
    AnalyticsCenterTest() {
        // The second name becomes part of the full type name, House.DoorAggregator, which the
        // disabling test relies on.
        TypeModule("Test").Add<PaperAnalyticsIntegration, SlateAnalyticsIntegration, DoorAggregator>("House");
        // A new hub for each test, so that subscriptions made on an earlier one receive nothing.
        Messenger::Initialize(std::make_shared<MessengerHub>());
    }

    template <class T = PaperAnalyticsIntegration>
    void AddIntegration(std::string tag, Task<> start = {}) {
        const auto integration = std::make_shared<T>();
        integration->tag = std::move(tag);
        integration->start = std::move(start);
        settings.integrations.push_back(integration);
    }

    LogCapture log;
    AnalyticsSettings settings;
};

TEST_F(AnalyticsCenterTest, ServesTheIntegrationsThatStartedInTheOrderOfTheirFinishing) {
    TaskCompletionSource<> slow, cancelled, failed;
    AddIntegration("slow", slow.GetTask());
    AddIntegration("cancelled", cancelled.GetTask());
    AddIntegration("failed", failed.GetTask());
    // Added last but finished first, so it comes first in sending, disposal and the log.
    AddIntegration<SlateAnalyticsIntegration>("quick");
    AnalyticsCenter center(settings);
    const Task<> initialization = center.InitializeAsync();
    cancelled.TrySetCancelled();
    failed.TrySetException(std::make_exception_ptr(Exception("No line.")));
    // One cancelled and one failed start do not end the wait while another is still running.
    EXPECT_FALSE(initialization.IsCompleted());
    slow.TrySetResult();
    // Overall start-up succeeds although two integrations were lost: the cancelled one leaves a
    // warning, the failed one an error.
    ASSERT_EQ(initialization.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(EndsWith(" Paper integration initialization canceled")));
    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("No line.")));

    // The empty third value still counts as a parameter and is logged as Store with nothing after
    // the equals sign.
    AnalyticsEventArgs args{"Start", {{"Time", 1.5f}, {"IsAnon", true}, {"Store", {}}}};
    center.Send(args);
    center.Dispose();
    // The cancelled and failed integrations appear nowhere, so they are neither sent events nor
    // disposed.
    EXPECT_THAT(Calls(), ElementsAre("quick Start 3", "slow Start 3", "quick disposed", "slow disposed"));
    EXPECT_THAT(log.Entries().back().message,
                EndsWith("<color=#00FFFFFF>Sent event: \nId: Start\nparameters:\n\tTime=1.5;\n\tIsAnon=True;\n\tStore=;"
                         "\nIntegrations:\n1. Slate\n2. Paper</color>"));
}

TEST_F(AnalyticsCenterTest, LetsAggregatorsAmendAndPrecedeAnEventUntilItIsDisposed) {
    AddIntegration("paper");
    AnalyticsCenter center(settings);
    // The integration must have started before events are sent, or it would not be among the
    // receivers.
    center.InitializeAsync().Result();
    center.TryRegister(TypeOf<DoorAggregator>())->Initialize();

    Messenger::Send(Knock());
    center.Dispose();
    // The second call must add no further disposal entries.
    center.Dispose();
    // Nobody may react any more: the aggregator's subscription has to end with the center.
    Messenger::Send(Knock());
    // Knock carries the parameter Answered and so counts 1. Integrations are disposed before the
    // aggregator.
    EXPECT_THAT(Calls(), ElementsAre("paper Bark 0", "paper Knock 1", "paper disposed", "door disposed"));
    EXPECT_FALSE(center.BeforeSend.HasHandlers());
}

TEST_F(AnalyticsCenterTest, DisablesAnAggregatorOnlyByItsFullName) {
    EXPECT_FALSE(
        AnalyticsCenter({.disableAggregators = {"House.DoorAggregator"}}).TryRegister(TypeOf<DoorAggregator>()));
    // The bare type name without House matches nothing, so registration goes ahead.
    EXPECT_TRUE(AnalyticsCenter({.disableAggregators = {"DoorAggregator"}}).TryRegister(TypeOf<DoorAggregator>()));
}

TEST(InstallInfo, IsCompleteOnceTheStoreHasAnsweredEvenWithARefusal) {
    const FakeDevice device;
    const TaskCompletionSource<Engine::InstallReferrer> answer;
    // Without a known installer the package name is an empty string. The referrer, still awaited,
    // is nullopt, which keeps "not answered yet" apart from "answered with nothing".
    device.installSource->installer.reset();
    device.installSource->referrer = answer.GetTask();
    int announced = 0;
    const auto count = [&announced](const void*) { ++announced; };
    InstallInfoExt::FullyInitializeEvent().Subscribe(count);

    InstallInfoExt::Initialize();
    EXPECT_EQ(InstallInfoExt::GetInstallPackageName(), "");
    EXPECT_EQ(InstallInfoExt::GetInstallReferrer(), std::nullopt);
    EXPECT_FALSE(InstallInfoExt::IsFullyInitialized());

    // A refusal counts as an answer, but the text that comes with it must not be passed on.
    answer.TrySetResult(Engine::InstallReferrer{Engine::InstallReferrer::NOT_SUPPORTED, "stale"});
    EXPECT_EQ(InstallInfoExt::GetInstallReferrer(), "");
    // The event has already fired, so a late subscriber is called straight away.
    InstallInfoExt::FullyInitializeEvent().Subscribe(count);
    EXPECT_EQ(announced, 2) << "once to the early subscriber, once to the late one";
}

TEST(InstallInfo, StaysIncompleteWhenTheLookupFails) {
    const LogCapture log;
    const FakeDevice device;
    const TaskCompletionSource<Engine::InstallReferrer> answer;
    // The task has failed before Initialize is called, so the error is logged by the time that
    // call returns.
    answer.TrySetException(std::make_exception_ptr(Exception("No store.")));
    device.installSource->referrer = answer.GetTask();

    InstallInfoExt::Initialize();
    EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("No store.")));
    // Unlike a refusal, a failure leaves the referrer unset and the completion event unfired.
    EXPECT_EQ(InstallInfoExt::GetInstallReferrer(), std::nullopt);
    EXPECT_FALSE(InstallInfoExt::FullyInitializeEvent().IsInvoked());
}

}  // namespace
