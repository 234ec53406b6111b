#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <utility>
#include <vector>

#include "generic/generators/IRowChecker.h"
#include "runtime/core/Random.h"

namespace Generic {

/// Whether one batch may draw a checker again.
enum class GenerationType { OnlyUnique, NoRestriction };

/// Draws among the checkers that are unlocked, each with a chance in proportion to its weight. A tie goes to the
/// earlier one, so when all weigh 0 the first is drawn. It owns the checkers, which keep their addresses.
template <class TChecker, class TContext = EmptyContext>
    requires std::derived_from<TChecker, IRowChecker<TContext>>
class Generator {
public:
    class Batch;

    explicit Generator(std::vector<TChecker> allRowCheckers = {}) : _allRowCheckers(std::move(allRowCheckers)) {
        _rowCheckersBuffer.reserve(_allRowCheckers.size());
    }

    /// Null when no checker is unlocked. Allocates nothing.
    [[nodiscard]] TChecker* TryGenerate(const TContext& context = {}) {
        const float totalWeight = CollectCandidates(context);
        if (_rowCheckersBuffer.empty()) return nullptr;

        float remainder = Random::Shared().Range(0.f, totalWeight);
        TChecker* lastWeighted = _rowCheckersBuffer.front();
        for (TChecker* candidate : _rowCheckersBuffer) {
            const float weight = candidate->Weight();
            remainder -= weight;
            if (remainder <= 0) return candidate;
            if (weight > 0) lastWeighted = candidate;
        }
        // Rounding can leave a sliver over at the very top of the range.
        return lastWeighted;
    }

    /// Up to `count` draws, each made when a walk reaches it. The generator must stay where it is meanwhile.
    [[nodiscard]] Batch Generate(TContext context, int count, GenerationType generationType) {
        return {*this, std::move(context), count, generationType};
    }
    [[nodiscard]] Batch Generate(int count, GenerationType generationType)
        requires std::same_as<TContext, EmptyContext>
    {
        return Generate({}, count, generationType);
    }

private:
    /// Returns their total weight.
    float CollectCandidates(const TContext& context) {
        _rowCheckersBuffer.clear();
        float totalWeight = 0;
        for (TChecker& checker : _allRowCheckers) {
            if (IsExcluded(checker) || !static_cast<const IRowChecker<TContext>&>(checker).IsUnlocked(context))
                continue;
            _rowCheckersBuffer.push_back(&checker);
            totalWeight += checker.Weight();
        }
        return totalWeight;
    }

    [[nodiscard]] bool IsExcluded(const TChecker& checker) const {
        return std::ranges::find(_excludedCheckers, &checker) != _excludedCheckers.end();
    }

    std::vector<TChecker> _allRowCheckers;
    std::vector<TChecker*> _rowCheckersBuffer;
    std::vector<const TChecker*> _excludedCheckers;
};

/// A range of draws; each walk of it draws anew. What an `OnlyUnique` batch has drawn is barred from every draw of its
/// generator, until the walk ends or the batch is destroyed.
template <class TChecker, class TContext>
    requires std::derived_from<TChecker, IRowChecker<TContext>>
class Generator<TChecker, TContext>::Batch {
public:
    class Iterator {
    public:
        using value_type = TChecker;
        using difference_type = ptrdiff_t;

        explicit Iterator(Batch& batch) : _batch(&batch), _drawsLeft(batch._count) { ++*this; }

        TChecker& operator*() const { return *_drawn; }
        Iterator& operator++() {
            _drawn = _drawsLeft-- > 0 ? _batch->Draw() : nullptr;
            if (!_drawn) _batch->EndWalk();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_drawn; }

    private:
        Batch* _batch;
        int _drawsLeft;
        TChecker* _drawn = nullptr;
    };

    Batch(Generator& generator, TContext context, int count, GenerationType type)
        : _generator(&generator), _context(std::move(context)), _count(count), _type(type) {}
    Batch(Batch&& other) noexcept
        : _generator(other._generator),
          _context(std::move(other._context)),
          _count(other._count),
          _type(other._type),
          _hasExclusions(std::exchange(other._hasExclusions, false)) {}
    ~Batch() { EndWalk(); }

    [[nodiscard]] Iterator begin() {
        EndWalk();
        return Iterator(*this);
    }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    TChecker* Draw() {
        TChecker* drawn = _generator->TryGenerate(_context);
        if (drawn && _type == GenerationType::OnlyUnique) {
            _generator->_excludedCheckers.push_back(drawn);
            _hasExclusions = true;
        }
        return drawn;
    }

    void EndWalk() {
        if (std::exchange(_hasExclusions, false)) _generator->_excludedCheckers.clear();
    }

    Generator* _generator;
    TContext _context;
    int _count;
    GenerationType _type;
    bool _hasExclusions = false;
};

}  // namespace Generic
