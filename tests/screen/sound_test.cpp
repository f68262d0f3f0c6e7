// The sound effects: they reach the audio device without holding anything
// up, the beam's hum stops when asked, and a missing device or a missing
// file means silence with at most one line on stderr.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "screen/globals.h"
#include "screen/sound.h"

namespace {

// The disk driver writes what the mixer plays into a file in a scratch
// folder; a short write delay keeps the test quick.
struct DiskSound : ::testing::Test, scratch_folder {
    DiskSound() : scratch_folder("sound") {}
    std::string file = path("sound.raw");
    void SetUp() override
    {
        ASSERT_TRUE(ready());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);
    }
    void TearDown() override
    {
        close_sound();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove(file);
    }
    // The 16-bit samples written so far.
    std::vector<int16_t> samples() const
    {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> out(bytes.size() / 2);
        if (!out.empty())
            memcpy(out.data(), bytes.data(), out.size() * 2);
        return out;
    }
    // How many of the samples from `from` on are not silence.
    size_t loud_after(size_t from) const
    {
        std::vector<int16_t> s = samples();
        size_t loud = 0;
        for (size_t i = from; i < s.size(); i++)
            loud += s[i] > 300 || s[i] < -300;
        return loud;
    }
    // Waits until more than n samples from `from` on are loud, or the device
    // has written two seconds of sound past `from`. On a busy machine the
    // sound may reach the device some buffers late; with sdl12-compat's device
    // (SDL 2's disk driver beneath it) it has been seen to come more than
    // 6000 samples late.
    void wait_for_loud(size_t from, size_t n) const
    {
        for (int i = 0; i < 300 && loud_after(from) <= n && samples().size() < from + 44100; i++)
            SDL_Delay(10);
    }
    // Waits until the device has written at least n more samples than `from`.
    void wait_for_samples(size_t from, size_t n) const
    {
        for (int i = 0; i < 300 && samples().size() < from + n; i++)
            SDL_Delay(10);
    }
};

TEST_F(DiskSound, EveryEffectReachesTheDeviceAndSilenceIsSilent)
{
    std::string err = stderr_of([] { ASSERT_EQ(open_sound(), 0); });
    EXPECT_EQ(devices.sound_ready, 1);
    EXPECT_EQ(err.find("No sound"), std::string::npos) << err;
    // Nothing played yet: what the device writes is silence.
    wait_for_samples(0, 4000);
    size_t quiet_end = samples().size();
    ASSERT_GE(quiet_end, 4000u);
    EXPECT_EQ(loud_after(0), 0u);
    for (int effect : {SOUND_STEP, SOUND_TURN, SOUND_CAPTURE, SOUND_PHARAOH, SOUND_POPUP}) {
        size_t from = samples().size();
        Uint32 before = SDL_GetTicks();
        play_sound(effect);
        // Starting a sound returns at once; the mixer plays it on its own
        // thread. A call that waited for the sound to end would find it over
        // and have taken at least its length; a busy machine may delay the
        // return, but then the sound is still playing.
        Uint32 took = SDL_GetTicks() - before;
        EXPECT_TRUE(Mix_Playing(-1) > 0 || took < 50u) << effect << " took " << took << " ms";
        wait_for_loud(from, 200);
        EXPECT_GT(loud_after(from), 200u) << "effect " << effect;
        SDL_Delay(300);  // let it die away before the next one
    }
}

TEST_F(DiskSound, TheBeamHumsUntilItIsStopped)
{
    ASSERT_EQ(open_sound(), 0);
    size_t from = samples().size();
    start_beam_sound();
    // Longer than the hum's own 0.25 s: it loops.
    wait_for_samples(from, 22050 * 6 / 10);
    EXPECT_GT(loud_after(from + 22050 * 4 / 10), 1000u);
    stop_beam_sound();
    SDL_Delay(100);
    size_t stopped = samples().size();
    wait_for_samples(stopped, 22050 / 2);
    EXPECT_EQ(loud_after(stopped + 2000), 0u) << "the hum goes on after the beam";
}

TEST_F(DiskSound, TheVolumeScalesEverySoundAndZeroIsSilence)
{
    // Each step of the volume is a tenth of the mixer's full volume; the
    // peaks of one effect follow it, and at 0 nothing is heard.
    ASSERT_EQ(open_sound(), 0);
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME) << "the default is full volume";
    auto peak_of_step = [&]() {
        size_t from = samples().size();
        play_sound(SOUND_STEP);
        wait_for_samples(from, 22050 / 2);
        int peak = 0;
        std::vector<int16_t> s = samples();
        for (size_t i = from; i < s.size(); i++)
            peak = std::max(peak, std::abs((int)s[i]));
        SDL_Delay(200);
        return peak;
    };
    int full = peak_of_step();
    ASSERT_GT(full, 1000);
    devices.volume = 5;
    follow_volume();
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);
    int half = peak_of_step();
    EXPECT_GT(half, full / 3);
    EXPECT_LT(half, full * 2 / 3);
    devices.volume = 0;
    follow_volume();
    EXPECT_LT(peak_of_step(), 300) << "volume 0 is not silent";
    devices.volume = SOUND_VOLUME_FULL;
    follow_volume();
}

TEST(Sound, NoDeviceMeansSilenceAndOneLine)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string err = stderr_of([] { EXPECT_EQ(open_sound(), -1); });
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(devices.sound_ready, 0);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("No sound: ", 0), 0u) << err;
    // Nothing is opened behind the game's back either.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    play_sound(SOUND_STEP);
    start_beam_sound();
    stop_beam_sound();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(Sound, MissingFilesAreOneLineAndTheOthersStillPlay)
{
    scratch_data data;
    std::filesystem::create_directories("data/sounds");
    std::filesystem::copy_file(data.home + "/data/sounds/step.wav", "data/sounds/step.wav");
    std::string err = stderr_of([] { EXPECT_EQ(open_sound(), 0); });
    EXPECT_EQ(devices.sound_ready, 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("data/sounds/turn.wav"), std::string::npos) << err;
    for (int effect = 0; effect < SOUND_COUNT; effect++)
        play_sound(effect);
    start_beam_sound();
    stop_beam_sound();
    close_sound();
    EXPECT_EQ(devices.sound_ready, 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
