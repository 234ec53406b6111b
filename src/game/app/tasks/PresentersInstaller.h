#pragma once

#include <memory>
#include <vector>

#include "game/app/boot/IBootTask.h"
#include "game/screens/presenter/BasePresenter.h"

namespace Game {

/// Makes one of every registered kind of presenter, and disposes them in the same order.
class PresentersInstaller final : public IInstaller {
public:
    void Install() override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<IPresenter>> _presenters;

    REFLECT(PresentersInstaller, (IInstaller))
};

}  // namespace Game
