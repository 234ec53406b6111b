/*
 * Compares sending a message to eight subscribers through the Messenger with calling eight
 * std::function objects in a loop. Both sides end in the same OnHit methods, so the difference
 * lies in the dispatch.
 */
#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "corvantis/messaging/Messenger.h"
#include "support/Bench.h"

namespace {

using namespace Corvantis;

constexpr int SUBSCRIBERS = 8;
constexpr int SENDS = 10'000;

struct Hit {
    int damage = 0;
};

struct Listener {
    // One pass adds 49,995,000, so a 32-bit total would overflow in the 43rd pass.
    int64_t total = 0;

    void OnHit(const Hit& hit) { total += hit.damage; }
};

double MeasureSend() {
    std::array<Listener, SUBSCRIBERS> listeners;
    std::vector<std::function<void(const Hit&)>> functions;
    Messenger::Initialize(std::make_shared<MessengerHub>());
    for (Listener& listener : listeners) {
        Messenger::Subscribe<Hit>({&listener, &Listener::OnHit});
        functions.emplace_back([&listener](const Hit& hit) { listener.OnHit(hit); });
    }

    const auto send = [] {
        for (int i = 0; i < SENDS; ++i) Messenger::Send(Hit{i});
    };
    const auto loop = [&functions] {
        for (int i = 0; i < SENDS; ++i) {
            for (const auto& function : functions) function(Hit{i});
        }
    };

    // A single pass is counted before the timing, so that allocations of the loop or of the timing
    // cannot be taken for the messenger's. One allocation is enough to turn the result into
    // infinity.
    const int64_t allocationsBefore = Bench::AllocationCount();
    send();
    const bool allocates = Bench::AllocationCount() != allocationsBefore;
    const double ratio = Bench::Ratio(send, loop);
    // The subscriptions hold the listeners' addresses, so the messenger ends while the listeners
    // still exist.
    Messenger::Terminate();
    return allocates ? std::numeric_limits<double>::infinity() : ratio;
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"messages/send", 3, MeasureSend}});
}
