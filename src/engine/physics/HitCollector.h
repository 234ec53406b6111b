#pragma once

#include <vector>

#include "engine/physics/ShapeQuery.h"
#include "runtime/core/Convert.h"

namespace Engine {

/// Receives the hits of one query, in no particular order, and decides which of them count.
class IHitCollector {
public:
    /// Whether the query ends at the first hit that is accepted.
    [[nodiscard]] virtual bool EarlyOutOnFirstHit() const = 0;
    /// Hits beyond this are not offered. It may shrink during the query.
    [[nodiscard]] virtual float MaxFraction() const = 0;
    [[nodiscard]] virtual int NumHits() const = 0;
    /// Returns whether the hit is accepted.
    virtual bool AddHit(const QueryHit& hit) = 0;

protected:
    ~IHitCollector() = default;
};

/// Appends every hit to a list.
class AllHitsCollector final : public IHitCollector {
public:
    explicit AllHitsCollector(std::vector<QueryHit>& hits, float maxFraction = 1)
        : _hits(hits), _maxFraction(maxFraction) {}

    [[nodiscard]] bool EarlyOutOnFirstHit() const override { return false; }
    [[nodiscard]] float MaxFraction() const override { return _maxFraction; }
    [[nodiscard]] int NumHits() const override { return CountOf(_hits); }
    bool AddHit(const QueryHit& hit) override {
        _hits.push_back(hit);
        return true;
    }

private:
    std::vector<QueryHit>& _hits;
    float _maxFraction;
};

}  // namespace Engine
