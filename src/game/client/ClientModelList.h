#pragma once

#include <deque>

#include "interop/model/ProgressLineData.h"

namespace Game {

/// The client models of a service, by index. They are built once and keep their addresses, so screens may hold them.
template <class TModel>
class ClientModelList {
public:
    ClientModelList() = default;
    explicit ClientModelList(int length) {
        for (int index = 0; index < length; ++index) _models.emplace_back(index);
    }

    [[nodiscard]] int Length() const { return CountOf(_models); }

    /// Throws outside the list.
    [[nodiscard]] const TModel& operator[](int index) const { return At(_models, index); }
    [[nodiscard]] TModel& operator[](int index) { return At(_models, index); }
    /// Null outside the list. For indexes from the model, which later rules may have made longer.
    [[nodiscard]] const TModel* Find(int index) const {
        return Ostrevan::IsIndexOf(index, _models) ? &_models[index] : nullptr;
    }

    [[nodiscard]] auto begin() const { return _models.begin(); }
    [[nodiscard]] auto end() const { return _models.end(); }

private:
    std::deque<TModel> _models;
};

}  // namespace Game
