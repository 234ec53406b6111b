#include "corvantis/extensions/CancellationTokenSourceExt.h"

namespace Corvantis::CancellationTokenSourceExt {

void Trigger(CancellationTokenSource cts) {
    cts.Cancel();
    cts.Dispose();
}

void Trigger(std::optional<CancellationTokenSource>& cts) {
    if (!cts) return;
    const CancellationTokenSource source = *cts;
    source.Cancel();
    if (!cts) return;
    cts->Dispose();
    cts.reset();
}

}  // namespace Corvantis::CancellationTokenSourceExt
