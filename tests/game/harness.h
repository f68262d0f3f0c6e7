// The harness of the game program's tests: the events a player makes, the
// quiet position, the headless screen, the program's first state and
// scratch folders for every test file; and for the game loop's tests, as the
// player drives the game (keys, the stick and the joystick buttons, touches,
// the winner check and the ways out, one test file per subject), the game
// started once through the real start-up.
//
// The loop blocks in SDL_WaitEvent, and the pop-up and the title screen
// empty SDL's queue on every touch, so a queue filled in advance cannot drive
// them. This program therefore puts its own SDL_WaitEvent in front of SDL's
// (harness.cpp): while a script is set it hands out the scripted events one
// by one (and can report a failure), otherwise it passes through to SDL. Its
// SDL_Flip passes through too, counting the flips and keeping a fingerprint
// of each shown frame, and a full copy of one chosen flip.
#pragma once

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "core/layout.h"
#include "core/state.h"
#include "files/scratch_folder.h"
#include "game/actions.h"
#include "game/aids.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/globals.h"
#include "game/loop.h"
#include "game/option_groups.h"
#include "game/options.h"
#include "game/options_screen.h"
#include "game/startup.h"
#include "game/turn.h"
#include "core/placing.h"
#include "rules/laser.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/globals.h"
#include "screen/menu_keys.h"
#include "screen/panel_layout.h"
#include "screen/popup.h"
#include "screen/sound.h"
#include "screen/title.h"
#include "screen/turn_buttons.h"
#include "script.h"

// The stand-ins' state (harness.cpp), which the tests set and read.
extern std::deque<SDL_Event> script;  // events still to hand out
extern bool scripted;  // hand out the script instead of waiting
extern int failures_before_script;  // SDL_WaitEvent failures to report first
extern bool fail_when_script_ends;  // report failure once the script is used up
extern bool queue_after_script;  // then hand out what waits in SDL's queue
extern int wait_failures_in_a_row;
extern int flip_count;
extern std::vector<uint64_t> flip_prints;  // fingerprint of every shown frame
extern int keep_flip;  // which flip (1-based) to copy whole
extern std::vector<uint16_t> kept_flip;  // that flip's pixels

uint64_t fingerprint(SDL_Surface *s);             // of the 16-bit surface, row by row
std::vector<uint16_t> pixels_of(SDL_Surface *s);  // as one 320x240 array

// ---------------------------------------------------------------------------
// Events.

inline SDL_Event key(SDLKey sym, SDLMod mod = KMOD_NONE)
{
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event axis(int which, int value)
{
    SDL_Event e = {};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = (Uint8)which;
    e.jaxis.value = (Sint16)value;
    return e;
}

inline SDL_Event button(int which)
{
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.type = SDL_JOYBUTTONDOWN;
    e.jbutton.button = (Uint8)which;
    e.jbutton.state = SDL_PRESSED;
    return e;
}

inline SDL_Event touch(int x, int y, int which = SDL_BUTTON_LEFT)
{
    SDL_Event e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = (Uint8)which;
    e.button.state = SDL_PRESSED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    return e;
}

inline SDL_Event quit()
{
    SDL_Event e = {};
    e.type = SDL_QUIT;
    return e;
}

// Where the pop-up's words lie on a 320x240 screen with its 300x200 box.
inline constexpr int OKAY_X = 245, OKAY_Y = 190, CANCEL_X = 150, CANCEL_Y = 190;

inline void set_script(std::initializer_list<SDL_Event> events)
{
    script.assign(events.begin(), events.end());
    scripted = true;
}

// The Downs that move the options screen's focus from the row of option
// `from` (the first row when -1) to the row of option `to`, which lies
// below it; the headings between are passed over as the keys pass them.
inline std::vector<SDL_Event> downs_to_option(int to, int from = -1)
{
    int entries[OPTION_ENTRIES], n = option_entries(entries), place = 0;
    int from_place = 0, to_place = 0;
    for (int e = 0; e < n; e++) {
        if (entries[e] < 0)
            continue;
        from_place = entries[e] == from ? place : from_place;
        to_place = entries[e] == to ? place : to_place;
        place++;
    }
    EXPECT_GE(to_place, from_place) << option_table[to].name << " is above " << from;
    return std::vector<SDL_Event>(to_place > from_place ? to_place - from_place : 0,
                                  key(SDLK_DOWN));
}

// ---------------------------------------------------------------------------
// Positions.

// Slots of the quiet position below and of the pieces the loop's tests add.
enum { RED_SPHYNX_AT = 0, BLUE_SPHYNX_AT, RED_PHARAOH_AT, BLUE_PHARAOH_AT,
       BLUE_PYRAMID_AT, RED_PYRAMID_AT, QUIET_PIECES,
       BLUE_ANUBIS_AT = QUIET_PIECES, BLUE_SCARAB_AT };

// A quiet position: both lasers leave the board without striking anything.
// Red's sphynx fires down column 0, blue's up column 9. The pieces in `more`
// follow in slots QUIET_PIECES, ...; every other slot holds `rest`.
inline void place_quiet(std::initializer_list<placed> more = {}, piece_record rest = NO_PIECE)
{
    place({
              {0, 0, SPHYNX, RED, DOWN},
              {9, 7, SPHYNX, BLUE, UP},
              {4, 0, PHARAOH, RED, DOWN},
              {5, 7, PHARAOH, BLUE, UP},
              {4, 4, PYRAMID, BLUE, UP},
              {2, 2, PYRAMID, RED, DOWN},
          },
          rest);
    put_pieces(game_pieces, QUIET_PIECES, more);
}

// The loop's quiet position: the one above with a blue anubis and scarab.
inline void quiet_position()
{
    place_quiet({{6, 5, ANUBIS, BLUE, UP}, {7, 3, SCARAB, BLUE, UP}});
}

// ---------------------------------------------------------------------------
// Shared fixtures.

// The headless 320x240 video surface with the game's images loaded and the
// panel laid out as start-up lays it out; brought up again after a suite
// that shut SDL down, and the board image again after a test that ended the
// game and freed it.
void ensure_game_screen();

// Every layer's state as the program starts, with every option off: where
// each test of this program begins. Changes the state of every layer.
inline void fresh_program()
{
    reset_options();
    reset_game_state();
    follow_aid_options();
    clear_beam();
}

// The player's folders in a scratch folder for the life of the object:
// XDG_DATA_HOME and XDG_CONFIG_HOME point into it, and it is removed (and
// the two variables unset) at the end.
struct scratch_home : scratch_folder {
    explicit scratch_home(const char *name = "home");
    ~scratch_home();
};

// The whole of a file, or "(missing)" when it cannot be opened.
std::string text_of_file(const std::string &path);
// Writes `text` to `path`, making the folders it needs.
void write_text_file(const std::string &path, const std::string &text);
// A new scratch file in /tmp that holds `text`, such as an options file;
// the caller removes it.
std::string scratch_file(const std::string &text);

// Runs parse_option_flags on the game's name and a list of arguments.
int parse_flags(std::initializer_list<const char *> args);

// Empties SDL's queue.
inline void drain()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

// How many events wait in SDL's queue, of any type.
inline int waiting()
{
    SDL_Event e[64];
    SDL_PumpEvents();
    return SDL_PeepEvents(e, 64, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

// The 16-bit pixel at (x, y) of the video surface.
inline Uint16 at(int x, int y)
{
    return ((Uint16 *)screen->pixels)[y * (screen->pitch / 2) + x];
}

// ---------------------------------------------------------------------------
// The fixture: the game is started once through the real start-up, with the
// title screen answered by touches; every test then sets its own position.

inline bool game_started = false;

// The state as the start-up left it, before any test replaced it.
struct started_state {
    piece_record pieces[NUM_PIECES];
    int32_t layout_type, player_turn, game_phase;
    int32_t cursor[2];
};
inline started_state after_start;

// The state of play that a loop test starts from.
inline void fresh_state()
{
    fresh_program();
    quiet_position();
}

// Starts the game through start_game from the program's first state: two
// players, the classic layout. The cursor starts away from its home, so
// that the start-up is seen to send it there.
inline void start_once()
{
    if (game_started)
        return;
    fresh_program();
    cursor[0] = 3;
    cursor[1] = 4;
    set_script({touch(150, 197), touch(150, 127)});
    int status = start_game();
    scripted = false;
    memcpy(after_start.pieces, game_pieces, sizeof game_pieces);
    after_start.layout_type = layout_type;
    after_start.player_turn = player_turn;
    after_start.game_phase = game_phase;
    after_start.cursor[0] = cursor[0];
    after_start.cursor[1] = cursor[1];
    ASSERT_EQ(status, -1) << "start-up did not reach the game";
    game_started = true;
}

class Loop : public testing::Test {
protected:
    // Each run of the suite (each repetition of the program) starts the game
    // anew: a suite that ran before may have shut SDL down.
    static void SetUpTestSuite() { game_started = false; }
    void SetUp() override
    {
        start_once();
        ASSERT_TRUE(game_started);
        ASSERT_NE(screen, nullptr);
        if (!board)
            board = load_image("data/board.png");  // a test that ended the game freed it
        fresh_state();
        script.clear();
        scripted = false;
        failures_before_script = 0;
        fail_when_script_ends = false;
        wait_failures_in_a_row = 0;
        flip_count = 0;
        flip_prints.clear();
        keep_flip = -1;
        kept_flip.clear();
    }
    void TearDown() override { scripted = false; }
};

// A colour no frame uses, so an untouched screen is recognisable.
inline void paint_marker()
{
    SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, 10, 200, 30));
}

inline bool screen_is_marker()
{
    Uint16 marker = (Uint16)SDL_MapRGB(screen->format, 10, 200, 30);
    for (uint16_t p : pixels_of(screen))
        if (p != marker)
            return false;
    return true;
}

// True when the screen holds exactly the frame of the current state.
inline bool screen_is_current_frame()
{
    std::vector<uint16_t> shown = pixels_of(screen);
    draw_frame(screen);
    return shown == pixels_of(screen);
}

inline std::string run_with_stdout(int (*what)(), int *status)
{
    testing::internal::CaptureStdout();
    *status = what();
    return testing::internal::GetCapturedStdout();
}

// Selects a piece and steps the cursor as a player does, then confirms.
inline void select_then_confirm_at(int piece, int cx, int cy, const SDL_Event &confirm)
{
    cursor[0] = game_pieces[piece].x;
    cursor[1] = game_pieces[piece].y;
    SDL_Event ret = key(SDLK_RETURN);
    handle_event(&ret);
    ASSERT_EQ(selected_piece, piece);
    cursor[0] = cx;
    cursor[1] = cy;
    SDL_Event arrow = key(SDLK_UNKNOWN);  // the redraw that follows a cursor key
    handle_event(&arrow);
    handle_event(&confirm);
}
