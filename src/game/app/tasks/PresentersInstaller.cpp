/*
 * Creates every registered kind of presenter and stores each before starting it, so one whose
 * `Initialize` throws is still among those that `Dispose` visits.
 */
#include "game/app/tasks/PresentersInstaller.h"

#include "generic/reflection/ReflectionExt.h"

using namespace Generic;

namespace Game {

void PresentersInstaller::Install() {
    for (const TypeInfo* type : ReflectionExt::GetAllTypes<IPresenter>()) {
        _presenters.emplace_back(ReflectionExt::CreateInstance<IPresenter>(*type))->Initialize();
    }
}

void PresentersInstaller::Dispose() {
    for (const auto& presenter : _presenters) presenter->Dispose();
}

}  // namespace Game
