// Short sound effects through SDL_mixer. Until open_sound has succeeded every
// call here does nothing, so a game without sound never touches the audio.
#pragma once

enum sound_effect {
    SOUND_STEP = 0,  // a piece set down on a neighbouring square
    SOUND_TURN,      // a quarter turn
    SOUND_BEAM,      // the laser while it runs (looped)
    SOUND_CAPTURE,   // a piece struck and removed
    SOUND_PHARAOH,   // a pharaoh struck
    SOUND_POPUP,     // the message box
    SOUND_REFUSED,   // a move the rules do not allow
    SOUND_COUNT
};

int open_sound();
void follow_volume();
void play_sound(int effect);
void start_beam_sound();
void stop_beam_sound();
void close_sound();
