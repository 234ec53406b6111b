/*
 * Makes players, each on an object of its own below one holder, and lends them out again and
 * again. The pool's policy makes them through the factory, which keeps a handle to each, so that
 * disposing the factory also reaches players that are lent out. A player is switched on when it is
 * lent, and switched off and cleared when it comes back.
 */
#include "infrastructure/audio/playback/AudioEventPlayerPool.h"

#include "infrastructure/audio/playback/AudioEventPlayer.h"
#include "runtime/core/Text.h"

using namespace Engine;

namespace Infrastructure {

AudioEventPlayer& AudioEventPlayerFactory::Create(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    _root.MoveToHolder(object);
    return *_players.emplace_back(object.AddComponent<AudioEventPlayer>(_engine));
}

void AudioEventPlayerFactory::Dispose() {
    // The list is emptied before the loop, so a second call finds nothing to destroy.
    for (AudioEventPlayer* player : std::exchange(_players, {})) DestroyImmediate(player);
    _root.Dispose();
}

class AudioEventPlayerPool::Policy final : public Corvantis::IObjectPoolPolicy<Handle<AudioEventPlayer>> {
public:
    static constexpr const char* NAME_FORMAT = "AudioEventPlayer #{0}";

    explicit Policy(std::shared_ptr<AudioEventPlayerFactory> factory) : _factory(std::move(factory)) {}

    Handle<AudioEventPlayer> Create() override { return _factory->Create(Text::Format(NAME_FORMAT, ++_i)); }

    void OnGet(Handle<AudioEventPlayer>& player) override {
        // Loading a scene in place of all others takes the idle players with it.
        if (!player) player = Create();
        player->GetSceneObject().SetActive(true);
    }

    void OnRelease(Handle<AudioEventPlayer>& player) override {
        // The player's object may have been destroyed while it was lent out, and then there is
        // nothing to clear.
        if (!player) return;
        player->GetSceneObject().SetActive(false);
        player->Clear();
    }

    void OnDispose(Handle<AudioEventPlayer>& player) override { Destroy(player); }

private:
    std::shared_ptr<AudioEventPlayerFactory> _factory;
    int _i = 0;
};

AudioEventPlayerPool::AudioEventPlayerPool(std::shared_ptr<AudioEventPlayerFactory> factory)
    : ObjectPool(std::make_shared<Policy>(std::move(factory))) {}

}  // namespace Infrastructure
