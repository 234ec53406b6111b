#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "infrastructure/audio/service/AudioManager.h"
#include "support/widgets/WidgetStage.h"

/// A stage with the audio service, the game's own mixer, a listener at the origin, and three clips of half a second:
/// "A", "B" and "C", which are tones of 440, 660 and 880 Hz.
class SoundStage : public WidgetStage {
public:
    static constexpr float CLIP_SECONDS = 0.5f;

    SoundStage();
    ~SoundStage();

    /// Adds a tone to the content.
    void AddClip(const std::string& key, float frequency, float seconds);
    /// Before `Start`: an event of those clips, with further members of its entry.
    void AddEvent(const std::string& id, const std::vector<std::string>& clips, std::string_view fields = {});
    /// Before `Start`: any content asset.
    void AddAsset(std::string json) { _assets.push_back(std::move(json)); }

    /// Installs the content, with the databases that are named, and the service.
    void Start(std::vector<std::string> databaseKeys = {});
    /// Replaces the service with a new one, as the next run of the game would.
    void RestartService();

    /// The sources that are playing, and the names of their clips run together: "AB".
    [[nodiscard]] static std::vector<Engine::AudioSource*> PlayingSources();
    [[nodiscard]] static std::string Playing();
    /// Runs for that long, and gives what was playing each time that it changed to anything but silence: "A B A".
    [[nodiscard]] std::string Listen(float seconds);

    std::shared_ptr<Infrastructure::AudioManagement> service;
    Engine::Handle<Engine::Transform> ears;

private:
    std::vector<std::string> _assets;
};
