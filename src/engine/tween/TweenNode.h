#pragma once

#include <cstdint>

#include "engine/tween/Tween.h"

namespace Engine::Internal {

/// What stands behind a `Tween`: a playhead on a timeline of a delay and some loops. Whoever calls it keeps it alive,
/// because its callbacks may drop every other reference.
class TweenNode {
public:
    struct Settings {
        Ease ease = Ease::Linear;
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        LifetimeGuard owner;
        Action onStart;
        Action onComplete;
        Action onKill;
    };

    /// Means nothing while it is nested.
    struct Playback {
        bool isPlaying = true;
        bool isBackwards = false;
        bool isUnscaled = false;
        bool autoKill = true;
    };

    struct Move {
        bool withCallbacks = false;
        /// The incremental loops done so far, by it and by the sequences around it.
        double laps = 0;
    };

    Settings settings;
    Playback playback;

    virtual ~TweenNode() = default;

    [[nodiscard]] bool IsAlive() const { return !_isKilled && settings.owner.IsAlive(); }
    [[nodiscard]] bool IsNested() const { return _isNested; }
    [[nodiscard]] bool HasBegun() const { return _hasBegun; }
    [[nodiscard]] bool IsAtEnd() const { return _hasBegun && _time >= Length(); }
    [[nodiscard]] bool IsEndless() const;
    [[nodiscard]] float Length() const;

    /// Throws once its length has been counted into a sequence's.
    void RequireUnplaced() const;
    void Nest();

    /// One update of a tween that is not nested.
    void Advance(float deltaTime);
    void Seek(double time, Move move);
    void Kill();

protected:
    [[nodiscard]] virtual float LoopDuration() const = 0;
    /// Shows a point of one loop. `progress` is eased, so it may leave 0…1.
    virtual void Show(float progress, Move move) = 0;
    /// Prepares for another loop, after the end of one has been shown.
    virtual void RestartLoop() {}
    virtual void KillChildren() {}

    /// Numbers the seek in progress.
    [[nodiscard]] uint32_t Revision() const { return _revision; }
    /// True when that seek must stop, because a callback has ended the tween or moved it elsewhere.
    [[nodiscard]] bool IsOvertaken(uint32_t revision) const { return revision != _revision || !IsAlive(); }
    /// Seconds since the delay ended.
    [[nodiscard]] double Elapsed() const;
    static void Call(const Action& callback);

private:
    void ShowTime(Move move);
    [[nodiscard]] Move InLoop(Move move, double loop) const;

    /// A double, so that an endless tween stays smooth for hours.
    double _time = 0;
    double _loop = 0;
    uint32_t _revision = 0;
    bool _hasBegun = false;
    bool _hasCompleted = false;
    bool _isNested = false;
    bool _isKilled = false;
};

}  // namespace Engine::Internal
