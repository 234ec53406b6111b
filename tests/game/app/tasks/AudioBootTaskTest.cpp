/*
 * Plays a boot task's audio event and listens both for the clip's name and for actual sound at the
 * speakers.
 */
#include <gmock/gmock.h>

#include "game/app/tasks/AudioBootTask.h"
#include "support/audio/AudioRecorder.h"
#include "support/sound/SoundStage.h"

namespace {

using namespace Game;
using testing::IsEmpty;

struct AudioBootTaskTest : testing::Test, SoundStage {};

TEST_F(AudioBootTaskTest, PlayAudioSoundsItsEventAndNothingWithoutOne) {
    AddEvent("Hum", {"A"});
    Start();
    AudioRecorder speakers;
    AudioBootTask task;

    task.PlayAudio();
    EXPECT_EQ(Listen(CLIP_SECONDS), "");
    // Exactly 0, so not even a faint sound gets through while no event is set.
    EXPECT_EQ(speakers.Take().Peak(), 0);

    task.audioEvent = "Hum";
    task.PlayAudio();
    EXPECT_EQ(Listen(CLIP_SECONDS * 2), "A");
    EXPECT_GT(speakers.Take().Loudness(), 0.01f);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
