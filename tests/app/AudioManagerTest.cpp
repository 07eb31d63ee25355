// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/SceneDriver.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

namespace {

using platform::SilentAudioPlayer;
using platform::SoundClip;

// Steps an AudioManager over two silent players and checks the clips started, the sounds played
// and the music volume after each frame. Full music level is 0.5 and a fade lasts one second, so a
// whole frame of 0.1 s changes the volume by 0.05. The tests reach the players through raw
// pointers kept by the fixture, and switch sound off and on through the preference store.
const platform::SoundClip MENU{"menu.wav"};
const platform::SoundClip BOARD{"board.wav"};
const platform::SoundClip CLICK{"click.wav"};
const platform::SoundClip DROP{"drop.wav"};

// A scene holding one AudioManager over silent players; frames of 0.1 s so
// that fade arithmetic reads plainly.
class AudioManagerTest : public ::testing::Test {
  protected:
    AudioManagerTest() : driver(540, 960, 0.1f), use(store) {
        auto musicPlayer = std::make_unique<platform::SilentAudioPlayer>();
        auto soundPlayer = std::make_unique<platform::SilentAudioPlayer>();
        // The pointers are taken before the players are moved into the manager; after the move the
        // unique_ptrs here are empty.
        music = musicPlayer.get();
        sound = soundPlayer.get();
        audio = engine::SceneObject::Create("Audio")->AddComponent<AudioManager>(
            std::move(musicPlayer), std::move(soundPlayer), store);
        driver.Frame();
    }

    float Now() { return static_cast<float>(driver.scene().time()); }

    engine::SceneDriver driver;
    // Must stay above use, which is built from it: members are initialised in the order they are
    // declared.
    platform::MemoryPreferenceStore store;
    platform::PreferenceStore::Use use;
    platform::SilentAudioPlayer* music = nullptr;
    platform::SilentAudioPlayer* sound = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, EffectsOverlap) {
    EXPECT_EQ(&audio->soundSource(), sound);
    audio->PlaySound(CLICK);
    audio->PlaySound(DROP);  // same frame: both play, neither cut
    EXPECT_EQ(sound->oneShots, (std::vector<platform::SoundClip>{CLICK, DROP}));
    EXPECT_TRUE(music->started.empty());
}

TEST_F(AudioManagerTest, MusicWithoutFadeIsAtFullLevelFromTheNextFrame) {
    audio->PlayMusic(MENU, false);
    EXPECT_EQ(music->Clip(), MENU);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->IsLooping());
    driver.Frame();
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST_F(AudioManagerTest, FirstFadedMusicFadesInFromSilenceOverOneSecond) {
    audio->PlayMusic(MENU, true);
    EXPECT_EQ(music->started, (std::vector<platform::SoundClip>{MENU}));
    // A tenth of the one-second fade passes per frame, and 0.1 * 0.5 = 0.05.
    const float expected[] = {0.05f, 0.10f, 0.15f};
    for (float volume : expected) {
        driver.Frame();
        EXPECT_NEAR(music->Volume(), volume, 1e-4f);
    }
    driver.Advance(2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);  // held at full level
}

TEST_F(AudioManagerTest, FadedSwitchFadesOutThenStartsTheNextClipAndFadesItIn) {
    audio->PlayMusic(MENU, false);
    driver.Frame();
    audio->PlayMusic(BOARD, true);
    EXPECT_EQ(music->Clip(), MENU);  // the old clip plays on while fading out
    driver.Frame();
    EXPECT_NEAR(music->Volume(), 0.45f, 1e-4f);
    driver.Advance(0.95f);  // the fade-out ended at 1.2 s: the new clip has started
    EXPECT_EQ(music->Clip(), BOARD);
    EXPECT_EQ(music->started, (std::vector<platform::SoundClip>{MENU, BOARD}));
    // The switch came at 0.2 s, so the fade-out ended at 1.2 s. This frame ends at 1.35 s, which
    // is 0.15 s into the fade-in, and 0.15 * 0.5 = 0.075.
    driver.Frame();
    // The fade-in counts from the end of the fade-out, not from the switch.
    EXPECT_NEAR(music->Volume(), 0.075f, 1e-4f);
    driver.Advance(1);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST_F(AudioManagerTest, TheClipAlreadyLoadedIsIgnoredEvenWithAFadePending) {
    audio->PlayMusic(MENU, false);
    driver.Frame();
    audio->PlayMusic(MENU, true);
    driver.Frame();
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);  // no fade started

    audio->PlayMusic(BOARD, true);
    driver.Frame();
    // Asking for the loaded clip does not call off the pending switch, so BOARD still follows.
    audio->PlayMusic(MENU, true);  // still loaded while fading towards BOARD
    driver.Advance(1);
    EXPECT_EQ(music->Clip(), BOARD);
}

TEST_F(AudioManagerTest, AFadeDuringAFadeRestartsTheFadeOutFromFullVolume) {
    audio->PlayMusic(MENU, false);
    driver.Frame();
    audio->PlayMusic(BOARD, true);
    driver.Advance(0.5f);
    // Halfway through the fade-out: 0.5 * (1 - 0.5) = 0.25. The next request starts again from
    // 0.5, so the volume rises to 0.45 one frame later instead of falling on from 0.25.
    EXPECT_NEAR(music->Volume(), 0.25f, 1e-4f);
    audio->PlayMusic(SoundClip{"toppings.wav"}, true);
    driver.Frame();
    EXPECT_NEAR(music->Volume(), 0.45f, 1e-4f);
}

TEST_F(AudioManagerTest, StopFadesOutAndLeavesThePlayerRunningAtTheLastVolume) {
    audio->PlayMusic(MENU, false);
    driver.Frame();
    audio->StopMusic();
    driver.Frame();
    EXPECT_NEAR(music->Volume(), 0.45f, 1e-4f);
    // Now 0.95 s into the fade, where the volume is about 0.5 * 0.05 = 0.025. The fade ends
    // without setting it to 0, so a further second leaves this value in place.
    driver.Advance(0.85f);
    float last = music->Volume();
    EXPECT_GT(last, 0.0f);
    EXPECT_LT(last, 0.05f);
    driver.Advance(1);
    EXPECT_FLOAT_EQ(music->Volume(), last);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->started.size(), 1u);
}

TEST_F(AudioManagerTest, SoundSwitchIsReadOnlyByCheckIfOn) {
    audio->PlayMusic(MENU, false);
    // Writing the preference alone changes nothing: the click below is still played, and the
    // switch takes effect at the next CheckIfOn.
    store.SetInt("NO_AUDIO", 1);
    audio->PlaySound(CLICK);  // not applied yet
    EXPECT_EQ(sound->oneShots.size(), 1u);

    audio->CheckIfOn();
    EXPECT_FALSE(music->IsEnabled());
    EXPECT_FALSE(sound->IsEnabled());
    EXPECT_FALSE(music->IsPlaying());
    audio->PlaySound(CLICK);
    EXPECT_EQ(sound->oneShots.size(), 1u);

    // Any value but 1 turns sound on, and the music starts again.
    for (int value : {0, 2}) {
        // Each round switches sound off first, because CheckIfOn restarts the music only on a
        // change from off to on.
        store.SetInt("NO_AUDIO", 1);
        audio->CheckIfOn();
        store.SetInt("NO_AUDIO", value);
        size_t startsBefore = music->started.size();
        audio->CheckIfOn();
        EXPECT_TRUE(music->IsEnabled()) << value;
        EXPECT_TRUE(sound->IsEnabled()) << value;
        EXPECT_EQ(music->started.size(), startsBefore + 1) << value;
        // The manager starts the clip that was loaded before the switch-off, without a new
        // PlayMusic call.
        EXPECT_EQ(music->started.back(), MENU) << value;
    }

    // Already on: nothing restarts.
    size_t starts = music->started.size();
    audio->CheckIfOn();
    EXPECT_EQ(music->started.size(), starts);
}

}  // namespace
