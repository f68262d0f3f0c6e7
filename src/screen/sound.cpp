// The sound effects: loaded once, played on the mixer's own thread so that
// nothing the game draws ever waits for a sound.
#include "screen/globals.h"
#include "screen/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <stdio.h>

#include "files/regular_file.h"
#include "screen/assets.h"


// The effect files, in the order of sound_effect.
static const char *const sound_files[SOUND_COUNT] = {
    "data/sounds/step.wav",    "data/sounds/turn.wav",    "data/sounds/beam.wav",
    "data/sounds/capture.wav", "data/sounds/pharaoh.wav", "data/sounds/popup.wav",
    "data/sounds/refused.wav",
};

static Mix_Chunk *sound_chunks[SOUND_COUNT];  // null for a file that did not load

// Loads one effect from a regular file of data/; null, with SDL's error
// saying why, when it cannot.
static Mix_Chunk *load_sound_file(const char *path)
{
    SDL_RWops *rw = open_asset(path);
    if (!rw) {
        SDL_SetError("%s", read_problem());
        return NULL;
    }
    return Mix_LoadWAV_RW(rw, 1);
}

// The beam has a channel of its own, so that stopping it never cuts short
// the step or the capture that plays beside it.
enum { BEAM_CHANNEL = 0, MIXER_CHANNELS = 8 };
// The files are 22050 Hz mono; a small buffer keeps a sound close to its move.
enum { SOUND_RATE = 22050, SOUND_BUFFER = 512 };

// Sets every channel to the loudness in devices.volume, 0 to
// SOUND_VOLUME_FULL, which is the mixer's own full volume.
void follow_volume()
{
    if (!SDL_WasInit(SDL_INIT_AUDIO))
        return;
    int v = devices.volume < 0 ? 0 : devices.volume;
    if (v > SOUND_VOLUME_FULL)
        v = SOUND_VOLUME_FULL;
    Mix_Volume(-1, MIX_MAX_VOLUME * v / SOUND_VOLUME_FULL);
}

// Opens the audio device and loads every effect. A game without a device
// plays on in silence; a missing file silences only its own effect. Either
// is said once on stderr, never more. Returns 0 when the mixer is open.
// Changes devices.sound_ready and sound_chunks.
int open_sound()
{
    if (devices.sound_ready)
        return 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 ||
        Mix_OpenAudio(SOUND_RATE, AUDIO_S16SYS, 1, SOUND_BUFFER) < 0) {
        fprintf(stderr, "No sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return -1;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    Mix_ReserveChannels(1);
    follow_volume();
    bool told = false;
    for (int i = 0; i < SOUND_COUNT; i++) {
        sound_chunks[i] = load_sound_file(sound_files[i]);
        if (!sound_chunks[i] && !told) {
            fprintf(stderr, "No sound for '%s': %s\n", sound_files[i], Mix_GetError());
            told = true;
        }
    }
    devices.sound_ready = 1;
    return 0;
}

// Starts one effect on a free channel and returns at once.
void play_sound(int effect)
{
    if (!devices.sound_ready || effect < 0 || effect >= SOUND_COUNT || !sound_chunks[effect])
        return;
    Mix_PlayChannel(-1, sound_chunks[effect], 0);
}

// The beam's hum, looped until stop_beam_sound.
void start_beam_sound()
{
    if (devices.sound_ready && sound_chunks[SOUND_BEAM])
        Mix_PlayChannel(BEAM_CHANNEL, sound_chunks[SOUND_BEAM], -1);
}

// Ends the beam's hum with a short fade, so it does not click off.
void stop_beam_sound()
{
    if (devices.sound_ready)
        Mix_FadeOutChannel(BEAM_CHANNEL, 40);
}

// Closes the mixer and frees the effects; registered to run at exit.
// Changes devices.sound_ready and sound_chunks.
void close_sound()
{
    if (!devices.sound_ready)
        return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk *&chunk : sound_chunks) {
        if (chunk)
            Mix_FreeChunk(chunk);
        chunk = NULL;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    devices.sound_ready = 0;
}
