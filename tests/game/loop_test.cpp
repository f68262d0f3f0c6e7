// The game loop as the player drives it: keys, the stick and the joystick
// buttons, confirming, finishing a turn, the winner check and every way out.
//
// The loop blocks in SDL_WaitEvent, and the pop-up and the title screen
// empty SDL's queue on every touch, so a queue filled in advance cannot drive
// them. This program therefore puts its own SDL_WaitEvent in front of SDL's:
// while a script is set it hands out the scripted events one by one (and can
// report a failure), otherwise it passes through to SDL. Its SDL_Flip passes
// through too, counting the flips and keeping a fingerprint of each shown
// frame, and a full copy of one chosen flip.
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
#include "game/actions.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/globals.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/options_screen.h"
#include "game/startup.h"
#include "game/turn.h"
#include "placing.h"
#include "rules/laser.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/menu_keys.h"
#include "screen/panel_layout.h"
#include "screen/popup.h"
#include "screen/sound.h"
#include "screen/title.h"
#include "screen/turn_buttons.h"
#include "script.h"

// ---------------------------------------------------------------------------
// The stand-ins in front of SDL.

static std::deque<SDL_Event> script;  // events still to hand out
static bool scripted = false;         // hand out the script instead of waiting
static int failures_before_script = 0;  // SDL_WaitEvent failures to report first
static bool fail_when_script_ends = false;  // report failure once the script is used up
static int wait_failures_in_a_row = 0;

static int flip_count = 0;
static std::vector<uint64_t> flip_prints;   // fingerprint of every shown frame
static int keep_flip = -1;                  // which flip (1-based) to copy whole
static std::vector<uint16_t> kept_flip;     // that flip's pixels

// A fingerprint of the 16-bit surface, row by row (the pitch may pad rows).
static uint64_t fingerprint(SDL_Surface *s)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->h; y++) {
        const uint8_t *row = (const uint8_t *)s->pixels + y * s->pitch;
        for (int i = 0; i < s->w * 2; i++)
            h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

// The surface's pixels as one 320x240 array.
static std::vector<uint16_t> pixels_of(SDL_Surface *s)
{
    std::vector<uint16_t> out(s->w * s->h);
    for (int y = 0; y < s->h; y++)
        memcpy(&out[y * s->w], (const uint8_t *)s->pixels + y * s->pitch, s->w * 2);
    return out;
}

extern "C" int SDL_Flip(SDL_Surface *surface)
{
    static int (*real)(SDL_Surface *) = (int (*)(SDL_Surface *))dlsym(RTLD_NEXT, "SDL_Flip");
    flip_count++;
    flip_prints.push_back(fingerprint(surface));
    if (flip_count == keep_flip)
        kept_flip = pixels_of(surface);
    return real(surface);
}

extern "C" int SDL_WaitEvent(SDL_Event *event)
{
    static int (*real)(SDL_Event *) = (int (*)(SDL_Event *))dlsym(RTLD_NEXT, "SDL_WaitEvent");
    if (failures_before_script > 0) {
        failures_before_script--;
        SDL_SetError("scripted wait failure");
        return 0;
    }
    if (!scripted)
        return real(event);
    if (script.empty()) {
        if (fail_when_script_ends) {
            // A loop that waits again and again after a failure would hang.
            if (++wait_failures_in_a_row > 100) {
                fprintf(stderr, "the game kept waiting after SDL_WaitEvent failed\n");
                abort();
            }
            SDL_SetError("scripted wait failure");
            return 0;
        }
        // Waiting here would hang the run; a crash names the test instead.
        fprintf(stderr, "the game waited for an event that the script does not hold\n");
        abort();
    }
    *event = script.front();
    script.pop_front();
    return 1;
}

// ---------------------------------------------------------------------------
// A run that ends early through exit(0) in the wrong place must not pass.

static pid_t main_pid = getpid();
static bool all_tests_ran = false;

struct end_listener : testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest &) override { all_tests_ran = true; }
};

static void check_all_tests_ran()
{
    if (getpid() == main_pid && !all_tests_ran) {
        fprintf(stderr, "the test program ended before its tests had finished\n");
        _exit(1);
    }
}

static int install_end_check()
{
    testing::UnitTest::GetInstance()->listeners().Append(new end_listener);
    atexit(check_all_tests_ran);
    return 0;
}
[[maybe_unused]] static int end_check_installed = install_end_check();

// ---------------------------------------------------------------------------
// Events.

static SDL_Event key(SDLKey sym, SDLMod mod = KMOD_NONE)
{
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

static SDL_Event axis(int which, int value)
{
    SDL_Event e = {};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = (Uint8)which;
    e.jaxis.value = (Sint16)value;
    return e;
}

static SDL_Event button(int which)
{
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.type = SDL_JOYBUTTONDOWN;
    e.jbutton.button = (Uint8)which;
    e.jbutton.state = SDL_PRESSED;
    return e;
}

static SDL_Event touch(int x, int y, int which = SDL_BUTTON_LEFT)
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

static SDL_Event quit()
{
    SDL_Event e = {};
    e.type = SDL_QUIT;
    return e;
}

// Where the pop-up's words lie on a 320x240 screen with its 300x200 box.
static const int OKAY_X = 245, OKAY_Y = 190, CANCEL_X = 150, CANCEL_Y = 190;

static void set_script(std::initializer_list<SDL_Event> events)
{
    script.assign(events.begin(), events.end());
    scripted = true;
}

// The same script for the other test files of this program (script.h).
void script_events(const std::vector<SDL_Event> &events)
{
    script.assign(events.begin(), events.end());
    scripted = true;
}
void end_script() { scripted = false; }
size_t script_left() { return script.size(); }
void count_flips(int keep)
{
    flip_count = 0;
    keep_flip = keep;
    kept_flip.clear();
}
int flips_counted() { return flip_count; }
std::vector<uint16_t> kept_flip_pixels() { return kept_flip; }

// ---------------------------------------------------------------------------
// Positions.

// Slots of the standard test position below.
enum { RED_SPHYNX_AT = 0, BLUE_SPHYNX_AT, RED_PHARAOH_AT, BLUE_PHARAOH_AT,
       BLUE_PYRAMID_AT, RED_PYRAMID_AT, BLUE_ANUBIS_AT, BLUE_SCARAB_AT };

// A quiet position: both lasers leave the board without striking anything.
// Red's sphynx fires down column 0, blue's up column 9.
static void quiet_position()
{
    place({
        {0, 0, SPHYNX, RED, DOWN},
        {9, 7, SPHYNX, BLUE, UP},
        {4, 0, PHARAOH, RED, DOWN},
        {5, 7, PHARAOH, BLUE, UP},
        {4, 4, PYRAMID, BLUE, UP},
        {2, 2, PYRAMID, RED, DOWN},
        {6, 5, ANUBIS, BLUE, UP},
        {7, 3, SCARAB, BLUE, UP},
    });
}

// The state of play that a test starts from.
static void fresh_state()
{
    quiet_position();
    selected_piece = -1;
    player_turn = BLUE;
    game_phase = MOVE;
    layout_type = CLASSIC;
    single_player = 0;
    cursor[0] = cursor[1] = 0;
    inputStates = prevState = 0;
    positionX = positionY = 0;
    clear_beam();
}

// ---------------------------------------------------------------------------
// The fixture: the game is started once through the real start-up, with the
// title screen answered by touches; every test then sets its own position.

static bool game_started = false;

// Starts the game through start_game: two players, the classic layout.
static void start_once()
{
    if (game_started)
        return;
    set_script({touch(150, 197), touch(150, 127)});
    int status = start_game();
    scripted = false;
    ASSERT_EQ(status, -1) << "start-up did not reach the game";
    game_started = true;
}

class Loop : public testing::Test {
protected:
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
static void paint_marker()
{
    SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, 10, 200, 30));
}

static bool screen_is_marker()
{
    Uint16 marker = (Uint16)SDL_MapRGB(screen->format, 10, 200, 30);
    for (uint16_t p : pixels_of(screen))
        if (p != marker)
            return false;
    return true;
}

// True when the screen holds exactly the frame of the current state.
static bool screen_is_current_frame()
{
    std::vector<uint16_t> shown = pixels_of(screen);
    draw_frame(screen);
    return shown == pixels_of(screen);
}

static std::string run_with_stdout(int (*what)(), int *status)
{
    testing::internal::CaptureStdout();
    *status = what();
    return testing::internal::GetCapturedStdout();
}

// ---------------------------------------------------------------------------
// Start-up.

TEST_F(Loop, StartUpShowsTheChosenLayoutWithThePanelLaidOutAndCursorHome)
{
    // start_once went through the title screen; its effects stay in the
    // table until a test replaces them, so look at a fresh copy of the file.
    piece_record expected[NUM_PIECES] = {};
    int32_t lt = -5, pt = -5, gp = -5;
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, expected, &lt, &pt, &gp), 0);
    EXPECT_EQ(lt, CLASSIC);
    EXPECT_EQ(screen->w, 320);
    EXPECT_EQ(screen->h, 240);
    EXPECT_EQ(screen->format->BitsPerPixel, 16);
    EXPECT_EQ(command_buttons[0].x, 325);
    EXPECT_EQ(command_buttons[0].y, 60);
    EXPECT_EQ(fire_loc.x, 330);
    EXPECT_EQ(fire_loc.y, 180);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    char title[64] = "";
    char *caption = NULL, *icon = NULL;
    SDL_WM_GetCaption(&caption, &icon);
    if (caption)
        snprintf(title, sizeof title, "%s", caption);
    EXPECT_STREQ(title, "laserboard");
}

// Starts a one-player game on the hyperspace layout and ends the process
// with 0 when everything the game relies on is in place.
static void one_player_hyperspace_start()
{
    single_player = 0;
    cursor[0] = 4;
    cursor[1] = 5;
    set_script({touch(150, 148), touch(150, 208)});
    int status = start_game();
    piece_record expected[NUM_PIECES] = {};
    int32_t lt = -5, pt = -5, gp = -5;
    load_layout(HYPER_LAYOUT_FILE, expected, &lt, &pt, &gp);
    bool same = memcmp(expected, game_pieces, sizeof expected) == 0;
    bool beam_clear = true;
    for (int i = 0; i < BEAM_POINTS; i++)
        beam_clear = beam_clear && segments_x[i] == -1 && segments_y[i] == -1;
    bool ok = status == -1 && single_player == 1 && same && layout_type == lt &&
              player_turn == pt && game_phase == gp && cursor[0] == 0 && cursor[1] == 0 &&
              beam_clear;
    // _exit: the images loaded twice are not leaks worth reporting here.
    _exit(ok ? 0 : 1);
}

TEST_F(Loop, StartUpLoadsTheTouchedLayoutAndOnePlayerSetsSinglePlayer)
{
    // In a child: a second start-up loads the images again.
    EXPECT_EXIT(one_player_hyperspace_start(), testing::ExitedWithCode(0), "");
}

TEST_F(Loop, LeavingTheTitleScreenPrintsTheStateLineAndReturnsZero)
{
    layout_type = DEEP;
    player_turn = RED;
    game_phase = FIRE;
    single_player = 1;  // the start-up clears it before the title screen
    set_script({quit()});
    int status = 99;
    std::string out = run_with_stdout(start_game, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "2 1 2\n");
    EXPECT_EQ(single_player, 0);
}

TEST_F(Loop, CtrlCOnTheTitleScreenAlsoEndsWithTheStateLine)
{
    set_script({key(SDLK_c, KMOD_RCTRL)});
    int status = 99;
    std::string out = run_with_stdout(start_game, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "0 2 1\n");
}

// ---------------------------------------------------------------------------
// Keys.

TEST_F(Loop, ArrowKeysStepTheCursorAndWrapRoundTheEdges)
{
    struct {
        int x, y;
        SDLKey sym;
        int want_x, want_y;
    } cases[] = {
        {4, 4, SDLK_UP, 4, 3},    {4, 0, SDLK_UP, 4, 7},    {4, 4, SDLK_DOWN, 4, 5},
        {4, 7, SDLK_DOWN, 4, 0},  {4, 4, SDLK_RIGHT, 5, 4}, {9, 4, SDLK_RIGHT, 0, 4},
        {4, 4, SDLK_LEFT, 3, 4},  {0, 4, SDLK_LEFT, 9, 4},  {0, 0, SDLK_LEFT, 9, 0},
        {9, 7, SDLK_DOWN, 9, 0},
    };
    for (const auto &c : cases) {
        cursor[0] = c.x;
        cursor[1] = c.y;
        paint_marker();
        SDL_Event e = key(c.sym);
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_EQ(cursor[0], c.want_x) << "key " << c.sym << " from " << c.x << "," << c.y;
        EXPECT_EQ(cursor[1], c.want_y) << "key " << c.sym << " from " << c.x << "," << c.y;
        EXPECT_TRUE(screen_is_current_frame()) << "key " << c.sym << " did not redraw";
    }
}

TEST_F(Loop, OtherKeysChangeNothingButRedraw)
{
    const SDLKey keys[] = {SDLK_a, SDLK_c, SDLK_ESCAPE, SDLK_SPACE, SDLK_KP_ENTER, SDLK_q};
    cursor[0] = 4;
    cursor[1] = 4;
    selected_piece = BLUE_PYRAMID_AT;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    for (SDLKey k : keys) {
        paint_marker();
        SDL_Event e = key(k, k == SDLK_c ? KMOD_LSHIFT : KMOD_NONE);
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << "key " << k;
        EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
        EXPECT_EQ(player_turn, BLUE);
        EXPECT_EQ(cursor[0], 4);
        EXPECT_EQ(cursor[1], 4);
        EXPECT_TRUE(screen_is_current_frame()) << "key " << k << " did not redraw";
    }
}

TEST_F(Loop, CtrlCReturnsAtOnceWithoutDrawing)
{
    const SDLMod mods[] = {KMOD_LCTRL, KMOD_RCTRL, (SDLMod)(KMOD_LCTRL | KMOD_LSHIFT)};
    for (SDLMod m : mods) {
        paint_marker();
        SDL_Event e = key(SDLK_c, m);
        EXPECT_EQ(handle_event(&e), LOOP_RETURN);
        EXPECT_TRUE(screen_is_marker()) << "Ctrl+C drew a frame";
    }
}

TEST_F(Loop, CtrlCInTheLoopReturnsZeroWithNoOutputNoWinnerCheckAndTheBoardKept)
{
    // Red's pharaoh is down: a winner check would open the pop-up and wait
    // for a touch that the script does not hold.
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    set_script({key(SDLK_c, KMOD_LCTRL)});
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(flip_count, 0);
    EXPECT_NE(board, nullptr);
}

// ---------------------------------------------------------------------------
// Confirm.

TEST_F(Loop, ReturnSelectsOnlyAPieceOfTheSideToMoveThatIsNotSelectedYet)
{
    struct {
        const char *what;
        int cx, cy;
        int selected_before;
        int selected_after;
        bool draws;
    } cases[] = {
        {"own piece, nothing selected", 4, 4, -1, BLUE_PYRAMID_AT, true},
        {"own piece replaces the selection", 6, 5, BLUE_PYRAMID_AT, BLUE_ANUBIS_AT, true},
        {"the selected piece itself", 4, 4, BLUE_PYRAMID_AT, BLUE_PYRAMID_AT, false},
        {"an opponent's piece", 2, 2, BLUE_PYRAMID_AT, BLUE_PYRAMID_AT, false},
        {"an opponent's piece, nothing selected", 2, 2, -1, -1, false},
        {"an empty square, nothing selected", 3, 6, -1, -1, false},
        {"an empty square far from the selection", 0, 5, BLUE_ANUBIS_AT, BLUE_ANUBIS_AT,
         false},
    };
    for (const auto &c : cases) {
        fresh_state();
        cursor[0] = c.cx;
        cursor[1] = c.cy;
        selected_piece = c.selected_before;
        draw_frame(screen);  // the panel describes the selection, as in play
        paint_marker();
        confirm_cursor();
        EXPECT_EQ(selected_piece, c.selected_after) << c.what;
        EXPECT_EQ(player_turn, BLUE) << c.what;
        if (c.draws)
            EXPECT_TRUE(screen_is_current_frame()) << c.what;
        else
            EXPECT_TRUE(screen_is_marker()) << c.what << ": drew without a change";
    }
}

TEST_F(Loop, ReturnKeyAndButtonsZeroToThreeAllConfirm)
{
    std::vector<SDL_Event> confirms = {key(SDLK_RETURN), button(0), button(1), button(2),
                                       button(3)};
    for (const SDL_Event &e : confirms) {
        fresh_state();
        cursor[0] = 4;
        cursor[1] = 4;
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT)
            << "event type " << (int)e.type << " did not select";
    }
}

// Selects a piece and steps the cursor as a player does, then confirms.
static void select_then_confirm_at(int piece, int cx, int cy, const SDL_Event &confirm)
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

TEST_F(Loop, ConfirmNextToTheSelectionMovesThePieceAndHandsTheTurnOver)
{
    std::vector<SDL_Event> confirms = {key(SDLK_RETURN), button(2)};
    for (const SDL_Event &e : confirms) {
        fresh_state();
        select_then_confirm_at(BLUE_PYRAMID_AT, 5, 3, e);
        EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 5);
        EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].y, 3);
        EXPECT_EQ(player_turn, RED);
        EXPECT_EQ(game_phase, MOVE);
        // The moved piece is blue's and red is to move: it stays unselected.
        EXPECT_EQ(selected_piece, -1);
        EXPECT_TRUE(screen_is_current_frame());
    }
}

TEST_F(Loop, ConfirmOnAStepThePanelForbidsChangesNothing)
{
    struct {
        const char *what;
        placed moved;  // where one piece of the quiet position stands instead
        int moved_slot;
        int piece, cx, cy;
        int selected_after;
    } cases[] = {
        // A pyramid may step onto no piece but a scarab of its own side.
        {"onto an opponent's pyramid", {3, 3, PYRAMID, RED, DOWN}, RED_PYRAMID_AT,
         BLUE_PYRAMID_AT, 3, 3, BLUE_PYRAMID_AT},
        {"two squares away", {2, 2, PYRAMID, RED, DOWN}, RED_PYRAMID_AT, BLUE_PYRAMID_AT, 4, 2,
         BLUE_PYRAMID_AT},
        // Blue never enters column 0.
        {"into a square blue never enters", {1, 5, ANUBIS, BLUE, UP}, BLUE_ANUBIS_AT,
         BLUE_ANUBIS_AT, 0, 5, BLUE_ANUBIS_AT},
        // No step onto its own anubis, but the anubis is selected instead.
        {"onto its own anubis", {5, 5, ANUBIS, BLUE, UP}, BLUE_ANUBIS_AT, BLUE_PYRAMID_AT, 5, 5,
         BLUE_ANUBIS_AT},
    };
    for (const auto &c : cases) {
        fresh_state();
        const placed &m = c.moved;
        game_pieces[c.moved_slot] = piece_record{m.x, m.y, m.kind, m.side, m.facing};
        piece_record before[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        select_then_confirm_at(c.piece, c.cx, c.cy, key(SDLK_RETURN));
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << c.what;
        EXPECT_EQ(player_turn, BLUE) << c.what;
        EXPECT_EQ(selected_piece, c.selected_after) << c.what;
    }
}

TEST_F(Loop, ASwapWithTheOwnScarabIsAMove)
{
    // The blue scarab on (7, 3) and a blue pyramid beside it on (6, 3).
    game_pieces[BLUE_PYRAMID_AT].x = 6;
    game_pieces[BLUE_PYRAMID_AT].y = 3;
    select_then_confirm_at(BLUE_PYRAMID_AT, 7, 3, key(SDLK_RETURN));
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 7);
    EXPECT_EQ(game_pieces[BLUE_SCARAB_AT].x, 6);
    EXPECT_EQ(player_turn, RED);
}

// ---------------------------------------------------------------------------
// Quarter turns.

TEST_F(Loop, TurnControlsTurnTheSelectedPieceAndFinishTheTurn)
{
    struct {
        SDL_Event e;
        int want_facing;
    } cases[] = {
        {key(SDLK_l), LEFT},  // counter-clockwise from UP
        {key(SDLK_r), RIGHT}, // clockwise from UP
        {button(4), LEFT},
        {button(5), RIGHT},
    };
    for (const auto &c : cases) {
        fresh_state();
        cursor[0] = 4;
        cursor[1] = 4;
        SDL_Event ret = key(SDLK_RETURN);
        handle_event(&ret);
        ASSERT_EQ(selected_piece, BLUE_PYRAMID_AT);
        handle_event(&c.e);
        EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].facing, c.want_facing);
        EXPECT_EQ(player_turn, RED);
        EXPECT_EQ(selected_piece, -1);
    }
}

TEST_F(Loop, TurnControlsWithNothingSelectedOrATurnNotAllowedChangeNothing)
{
    std::vector<SDL_Event> turns = {key(SDLK_l), key(SDLK_r), button(4), button(5)};
    for (const SDL_Event &e : turns) {
        // Nothing selected.
        fresh_state();
        piece_record before[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        handle_event(&e);
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
        EXPECT_EQ(player_turn, BLUE);
    }
    // Blue's sphynx facing UP may only turn counter-clockwise (to LEFT).
    fresh_state();
    cursor[0] = 9;
    cursor[1] = 7;
    SDL_Event ret = key(SDLK_RETURN);
    handle_event(&ret);
    ASSERT_EQ(selected_piece, BLUE_SPHYNX_AT);
    SDL_Event r = key(SDLK_r);
    handle_event(&r);
    EXPECT_EQ(game_pieces[BLUE_SPHYNX_AT].facing, UP);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(selected_piece, BLUE_SPHYNX_AT);
    SDL_Event b5 = button(5);
    paint_marker();
    handle_event(&b5);
    EXPECT_EQ(game_pieces[BLUE_SPHYNX_AT].facing, UP);
    EXPECT_TRUE(screen_is_marker()) << "a button that did nothing drew";
}

TEST_F(Loop, ButtonsThatDoNothingDrawNothing)
{
    cursor[0] = 3;
    cursor[1] = 6;  // an empty square
    const int buttons[] = {0, 3, 4, 5, 7, 8, 15, 255};
    for (int b : buttons) {
        paint_marker();
        SDL_Event e = button(b);
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_TRUE(screen_is_marker()) << "button " << b;
        EXPECT_EQ(selected_piece, -1);
    }
}

TEST_F(Loop, JoystickButtonSixEndsTheProgramAtOnceWithStatusZero)
{
    EXPECT_EXIT(
        {
            SDL_Event e = button(6);
            handle_event(&e);
            fprintf(stderr, "still running");
            _exit(3);
        },
        testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------------------
// The stick.

TEST_F(Loop, StickOutsideTheDeadZoneStepsOnceAndWrapsRoundTheEdges)
{
    struct {
        int axis, value;
        int x, y;
        int want_x, want_y;
    } cases[] = {
        {0, 10001, 4, 4, 5, 4},  {0, 32767, 9, 4, 0, 4},  {0, -10001, 4, 4, 3, 4},
        {0, -32768, 0, 4, 9, 4}, {1, 10001, 4, 4, 4, 5},  {1, 32767, 4, 7, 4, 0},
        {1, -10001, 4, 4, 4, 3}, {1, -32768, 4, 0, 4, 7},
    };
    for (const auto &c : cases) {
        fresh_state();
        cursor[0] = c.x;
        cursor[1] = c.y;
        paint_marker();
        SDL_Event e = axis(c.axis, c.value);
        handle_event(&e);
        EXPECT_EQ(cursor[0], c.want_x) << "axis " << c.axis << " value " << c.value;
        EXPECT_EQ(cursor[1], c.want_y) << "axis " << c.axis << " value " << c.value;
        EXPECT_NE(prevState, 0);
        EXPECT_TRUE(screen_is_current_frame());
    }
}

TEST_F(Loop, HoldingTheStickStepsOnceUntilAReadingInTheDeadZone)
{
    cursor[0] = 4;
    cursor[1] = 4;
    struct {
        int axis, value;
        int want_x, want_y;
        bool draws;
    } steps[] = {
        {0, 20000, 5, 4, true},   // push right
        {0, 30000, 5, 4, false},  // still right: held
        {1, 10000, 5, 4, false},  // the other axis inside the dead zone...
        {0, 25000, 6, 4, true},   // ...re-arms the push
        {0, -20000, 5, 4, true},  // a new direction steps at once
        {0, -20000, 5, 4, false},
        {0, 0, 5, 4, false},
        {0, -20000, 4, 4, true},
        {2, 30000, 4, 4, false},  // an axis that is neither x nor y reads as centred
        {0, -20000, 3, 4, true},
        {1, -10000, 3, 4, false}, // exactly on the dead zone's edge: centred
        {0, -10000, 3, 4, false},
        {0, -10001, 2, 4, true},
    };
    for (const auto &s : steps) {
        paint_marker();
        SDL_Event e = axis(s.axis, s.value);
        handle_event(&e);
        EXPECT_EQ(cursor[0], s.want_x) << "axis " << s.axis << " value " << s.value;
        EXPECT_EQ(cursor[1], s.want_y) << "axis " << s.axis << " value " << s.value;
        if (s.draws)
            EXPECT_TRUE(screen_is_current_frame());
        else
            EXPECT_TRUE(screen_is_marker()) << "axis " << s.axis << " value " << s.value;
    }
}

TEST_F(Loop, StickReadingsRecordTheirAxisAndClearTheOldDirection)
{
    inputStates = STICK_LEFT | STICK_DOWN_RIGHT;  // left over from no event
    SDL_Event e = axis(1, -20000);
    handle_event(&e);
    EXPECT_EQ(positionX, 0);
    EXPECT_EQ(positionY, -20000);
    EXPECT_EQ(inputStates, STICK_UP);
    EXPECT_EQ(prevState, STICK_UP);
    e = axis(0, 15000);
    handle_event(&e);
    EXPECT_EQ(positionX, 15000);
    EXPECT_EQ(positionY, 0);
    EXPECT_EQ(inputStates, STICK_RIGHT);
    e = axis(3, 15000);
    handle_event(&e);
    EXPECT_EQ(positionX, 0);
    EXPECT_EQ(positionY, 0);
    EXPECT_EQ(inputStates, 0);
    EXPECT_EQ(prevState, 0);
}

TEST_F(Loop, NoSingleAxisReadingGivesADiagonal)
{
    for (int which = 0; which < 2; which++)
        for (int v = -32768; v <= 32767; v++) {
            SDL_Event e = axis(which, v);
            handle_event(&e);
            int bits = inputStates & 0xFF;
            bool straight = bits == 0 || bits == STICK_UP || bits == STICK_DOWN ||
                            bits == STICK_LEFT || bits == STICK_RIGHT;
            ASSERT_TRUE(straight) << "axis " << which << " value " << v << " gave " << bits;
            ASSERT_EQ(bits == 0, v >= -10000 && v <= 10000) << "axis " << which << " value " << v;
        }
}

// The angle (degrees, 0 = right, 90 = down) exactly as the stick reads it.
static float angle_of(int x, int y)
{
    float a = (float)(atan2((double)y, (double)x) * 180.0 / 3.141592653589793);
    return a < 0 ? a + 360 : a;
}

// Finds a reading outside the dead zone whose angle rounds to `target`
// exactly; returns false if the search finds none.
static bool reading_at(float target, int *rx, int *ry)
{
    double t = target * 3.141592653589793 / 180.0;
    for (int r = 12000; r < 32000; r++) {
        int x = (int)lround(r * cos(t)), y = (int)lround(r * sin(t));
        if (angle_of(x, y) == target) {
            *rx = x;
            *ry = y;
            return true;
        }
    }
    return false;
}

TEST_F(Loop, StickDirectionsOwnTheirBoundariesAsTheTableSays)
{
    // At each boundary the straight direction owns the angle; just inside a
    // diagonal range the diagonal does.
    struct {
        float angle;
        int bit;
    } cases[] = {
        {0.0f, STICK_RIGHT},       {22.5f, STICK_RIGHT},      {23.0f, STICK_DOWN_RIGHT},
        {45.0f, STICK_DOWN_RIGHT}, {67.0f, STICK_DOWN_RIGHT}, {67.5f, STICK_DOWN},
        {90.0f, STICK_DOWN},       {112.5f, STICK_DOWN},      {113.0f, STICK_DOWN_LEFT},
        {157.0f, STICK_DOWN_LEFT}, {157.5f, STICK_LEFT},      {180.0f, STICK_LEFT},
        {202.5f, STICK_LEFT},      {203.0f, STICK_UP_LEFT},   {247.0f, STICK_UP_LEFT},
        {247.5f, STICK_UP},        {270.0f, STICK_UP},        {292.5f, STICK_UP},
        {293.0f, STICK_UP_RIGHT},  {337.0f, STICK_UP_RIGHT},  {337.5f, STICK_RIGHT},
        {359.0f, STICK_RIGHT},
    };
    for (const auto &c : cases) {
        int x = 0, y = 0;
        ASSERT_TRUE(reading_at(c.angle, &x, &y)) << "no reading at " << c.angle;
        inputStates = 0;
        stick_direction((int16_t)x, (int16_t)y);
        EXPECT_EQ(inputStates, c.bit) << "angle " << c.angle << " at (" << x << ", " << y << ")";
    }
}

TEST_F(Loop, StickDeadZoneIsACircleOfRadiusTenThousand)
{
    struct {
        int x, y;
        int bit;
    } cases[] = {
        {0, 0, 0},
        {10000, 0, 0},
        {10001, 0, STICK_RIGHT},
        {0, -10000, 0},
        {0, -10001, STICK_UP},
        {7071, 7071, 0},               // 99,998,082: inside
        {7072, 7072, STICK_DOWN_RIGHT}, // 100,026,368: outside
        {-6000, 8000, 0},              // exactly 10000 long
        {-32768, -32768, STICK_UP_LEFT},  // 2^31: too big for a signed sum
        {-32768, 0, STICK_LEFT},
    };
    for (const auto &c : cases) {
        inputStates = 0;
        stick_direction((int16_t)c.x, (int16_t)c.y);
        EXPECT_EQ(inputStates, c.bit) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST_F(Loop, StickDirectionAddsItsBitToWhatIsThere)
{
    inputStates = 0x300;
    stick_direction(0, 20000);
    EXPECT_EQ(inputStates, 0x300 | STICK_DOWN);
}

// ---------------------------------------------------------------------------
// Touches and the end of a turn.

TEST_F(Loop, TouchesAndOtherEventsChangeNothingAndDrawNothing)
{
    cursor[0] = 4;
    cursor[1] = 4;
    selected_piece = BLUE_PYRAMID_AT;
    std::vector<SDL_Event> events = {touch(4 * 30 + 20, 4 * 30 + 10), touch(100, 100, 3)};
    SDL_Event up = key(SDLK_RETURN);
    up.type = up.key.type = SDL_KEYUP;
    events.push_back(up);
    SDL_Event release = button(0);
    release.type = release.jbutton.type = SDL_JOYBUTTONUP;
    events.push_back(release);
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    events.push_back(motion);
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    for (const SDL_Event &e : events) {
        paint_marker();
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_TRUE(screen_is_marker()) << "event type " << (int)e.type;
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
        EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
        EXPECT_EQ(cursor[0], 4);
        EXPECT_EQ(player_turn, BLUE);
    }
}

TEST_F(Loop, FinishTurnAnimatesTheBeamOverTheMovedPositionThenHandsOver)
{
    // Blue's laser runs up column 9 and strikes a red pyramid on (9, 2)
    // from below, on a side without a mirror. Red's laser would strike the
    // blue anubis on (3, 0) instead, so the side that fires shows.
    place({
        {0, 0, SPHYNX, RED, RIGHT},
        {9, 7, SPHYNX, BLUE, UP},
        {4, 7, PHARAOH, RED, DOWN},
        {5, 7, PHARAOH, BLUE, UP},
        {9, 2, PYRAMID, RED, RIGHT},
        {3, 0, ANUBIS, BLUE, UP},
        {5, 5, ANUBIS, BLUE, UP},
    });
    enum { TARGET = 4, RED_SIDE_VICTIM = 5, MOVED = 6 };
    // The move itself has been made: the anubis stepped up from (5, 6).
    selected_piece = MOVED;
    game_phase = FIRE;
    // The frame the beam must run over: the moved piece highlighted,
    // nothing struck yet, blue still to move.
    draw_frame(screen);
    std::vector<uint16_t> before_capture = pixels_of(screen);
    paint_marker();

    keep_flip = 1;
    finish_turn();

    ASSERT_FALSE(kept_flip.empty()) << "the beam was never shown";
    int differing = 0;
    for (size_t i = 0; i < kept_flip.size(); i++)
        if (kept_flip[i] != before_capture[i])
            differing++;
    // The first shown step adds three beam pixels to that frame, no more.
    EXPECT_GT(differing, 0);
    EXPECT_LE(differing, 3);

    EXPECT_EQ(game_pieces[TARGET].x, -1);
    EXPECT_EQ(game_pieces[TARGET].y, -1);
    EXPECT_EQ(game_pieces[RED_SIDE_VICTIM].x, 3) << "red's laser fired";
    EXPECT_EQ(selected_piece, -1);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(game_phase, MOVE);
    for (int i = 0; i < BEAM_POINTS; i++)
        EXPECT_EQ(segments_x[i], -1) << "the beam path was left behind";
    // What stays on the screen is the frame after the capture, red to move.
    EXPECT_TRUE(screen_is_current_frame());
    std::vector<uint16_t> after = pixels_of(screen);
    Uint16 red_background = (Uint16)SDL_MapRGB(screen->format, 255, 100, 100);
    EXPECT_EQ(after[120 * 320 + 3], red_background);
}

TEST_F(Loop, FinishTurnHandsRedsTurnToBlue)
{
    player_turn = RED;
    finish_turn();
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(game_phase, MOVE);
}

TEST_F(Loop, InOnePlayerPlayTheComputerRepliesWithinTheSameTurn)
{
    single_player = 1;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    // Blue moves its pyramid up; red's reply follows before the loop goes on.
    select_then_confirm_at(BLUE_PYRAMID_AT, 4, 3, key(SDLK_RETURN));
    EXPECT_EQ(player_turn, BLUE) << "the computer did not reply";
    EXPECT_EQ(game_phase, MOVE);
    int red_changes = 0;
    for (int i = 0; i < NUM_PIECES; i++)
        if (game_pieces[i].side == RED &&
            memcmp(&game_pieces[i], &before[i], sizeof before[i]) != 0)
            red_changes++;
    EXPECT_EQ(red_changes, 1) << "red made no move, or more than one";
    // The cursor is on blue's moved pyramid, which is blue's again to play.
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
}

TEST_F(Loop, InOnePlayerPlayTheComputerDoesNotMoveForBlue)
{
    single_player = 1;
    player_turn = RED;  // red's first move of a layout is the human's
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    finish_turn();
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
}

TEST_F(Loop, InOnePlayerPlayTheComputerMakesNoMoveOnceBlueHasWon)
{
    // Blue's pharaoh comes first in the table, and red's laser already aims
    // at it: a reply by red would strike it too, and the table order would
    // then name red the winner of a game blue has won.
    place({
        {9, 7, SPHYNX, BLUE, UP},
        {5, 0, PHARAOH, BLUE, UP},
        {0, 0, SPHYNX, RED, RIGHT},
        {4, 7, PHARAOH, RED, UP},
        {2, 3, PYRAMID, RED, UP},
    });
    single_player = 1;
    selected_piece = 0;
    draw_frame(screen);
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    // A quarter turn points blue's laser along row 7 at red's pharaoh.
    handle_event(&(const SDL_Event &)key(SDLK_l));
    EXPECT_EQ(game_pieces[3].x, -1) << "blue's laser did not strike red's pharaoh";
    EXPECT_EQ(game_pieces[1].x, 5) << "red moved and struck blue's pharaoh";
    for (int i = 2; i < NUM_PIECES; i++) {
        if (i == 3)
            continue;
        EXPECT_EQ(memcmp(&game_pieces[i], &before[i], sizeof before[i]), 0) << "piece " << i;
    }
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(find_winner(), BLUE);
}

// ---------------------------------------------------------------------------
// The winner check and the ways out of the loop.

// The fingerprint of the pop-up as it first appears over the current frame.
static uint64_t popup_print(const char *line, int mode)
{
    draw_frame(screen);
    set_script({touch(OKAY_X, OKAY_Y)});
    int before = (int)flip_prints.size();
    popup(screen, line, " ", mode);
    scripted = false;
    uint64_t print = flip_prints[before];
    flip_prints.resize(before);
    return print;
}

static bool was_shown(uint64_t print)
{
    for (uint64_t p : flip_prints)
        if (p == print)
            return true;
    return false;
}

TEST_F(Loop, NoFallenPharaohMeansNoPopup)
{
    scripted = true;  // a pop-up would wait for a touch and stop the run
    EXPECT_EQ(winner_check(), 0);
    EXPECT_EQ(flip_count, 0);
}

TEST_F(Loop, AFallenPharaohNamesTheWinnerAndCancelEndsThePlay)
{
    struct {
        int fallen;
        const char *message;
        const char *not_message;
    } cases[] = {
        {RED_PHARAOH_AT, "BLUE WINS!", "RED WINS!"},
        {BLUE_PHARAOH_AT, "RED WINS!", "BLUE WINS!"},
    };
    for (const auto &c : cases) {
        fresh_state();
        if (!board)
            board = load_image("data/board.png");
        game_pieces[c.fallen].x = game_pieces[c.fallen].y = -1;
        uint64_t winner = popup_print(c.message, 1);
        uint64_t wrong = popup_print(c.not_message, 1);
        ASSERT_NE(winner, wrong);
        // The question appears over the frame redrawn after the first box.
        uint64_t again = popup_print("Play again?", 3);
        draw_frame(screen);  // what the screen shows when the check runs
        flip_prints.clear();
        flip_count = 0;
        set_script({touch(OKAY_X, OKAY_Y), touch(CANCEL_X, CANCEL_Y)});
        int status = 99;
        std::string out = run_with_stdout(winner_check, &status);
        EXPECT_EQ(status, 1) << c.message;
        EXPECT_EQ(out, "Exited cleanly\n");
        EXPECT_TRUE(was_shown(winner)) << c.message << " was not shown";
        EXPECT_FALSE(was_shown(wrong)) << c.not_message << " was shown";
        EXPECT_TRUE(was_shown(again)) << "Play again? was not asked";
        EXPECT_EQ(board, nullptr) << "the board image was kept";
        EXPECT_TRUE(script.empty());
    }
}

TEST_F(Loop, PlayAgainReloadsTheLayoutBeingPlayedAndKeepsTheRest)
{
    const struct {
        int type;
        const char *path;
    } layouts[] = {
        {CLASSIC, CLASSIC_LAYOUT_FILE}, {HYPER, HYPER_LAYOUT_FILE}, {DEEP, DEEP_LAYOUT_FILE}};
    for (const auto &l : layouts) {
        fresh_state();
        layout_type = l.type;
        player_turn = RED;
        game_phase = FIRE;
        single_player = 1;
        selected_piece = BLUE_SCARAB_AT;
        cursor[0] = 6;
        cursor[1] = 2;
        game_pieces[BLUE_PHARAOH_AT].x = game_pieces[BLUE_PHARAOH_AT].y = -1;
        piece_record expected[NUM_PIECES] = {};
        int32_t lt = -5, pt = -5, gp = -5;
        ASSERT_EQ(load_layout(l.path, expected, &lt, &pt, &gp), 0);
        set_script({touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y)});
        int status = 99;
        std::string out = run_with_stdout(winner_check, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "");
        EXPECT_EQ(memcmp(expected, game_pieces, sizeof expected), 0) << l.path;
        EXPECT_EQ(layout_type, lt);
        EXPECT_EQ(player_turn, pt);
        EXPECT_EQ(game_phase, gp);
        EXPECT_EQ(single_player, 1);
        // The new game's first frame shows nothing selected.
        EXPECT_EQ(selected_piece, -1);
        EXPECT_EQ(cursor[0], 6);
        EXPECT_EQ(cursor[1], 2);
        EXPECT_NE(board, nullptr);
        EXPECT_TRUE(screen_is_current_frame());
    }
}

TEST_F(Loop, PlayAgainWithAnUnknownLayoutKeepsTheFinishedPosition)
{
    layout_type = 7;
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    set_script({touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y)});
    EXPECT_EQ(winner_check(), 0);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
    EXPECT_EQ(layout_type, 7);
}

TEST_F(Loop, AQuitEventEndsTheLoopWithTheGoodbye)
{
    cursor[0] = 2;
    set_script({key(SDLK_RIGHT), touch(40, 40), quit()});
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(cursor[0], 3);
    EXPECT_EQ(flip_count, 3) << "one flip per event";
    EXPECT_EQ(board, nullptr);
    EXPECT_TRUE(script.empty());
}

TEST_F(Loop, AQuitEventEndsTheLoopEvenWhenPlayAgainIsAnsweredOkay)
{
    game_pieces[BLUE_PHARAOH_AT].x = game_pieces[BLUE_PHARAOH_AT].y = -1;
    piece_record expected[NUM_PIECES] = {};
    int32_t lt = -5, pt = -5, gp = -5;
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, expected, &lt, &pt, &gp), 0);
    set_script({quit(), touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y)});
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(memcmp(expected, game_pieces, sizeof expected), 0) << "no reload";
    EXPECT_TRUE(script.empty());
}

TEST_F(Loop, AfterPlayAgainTheLoopGoesOnAndAsksAgainAfterTheNextEvent)
{
    // With no layout file to reload the finished position stays, so the
    // next event finds the fallen pharaoh again; Cancel then ends the play.
    layout_type = 7;
    cursor[1] = 3;
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    set_script({touch(40, 40), touch(OKAY_X, OKAY_Y), touch(OKAY_X, OKAY_Y), key(SDLK_DOWN),
                touch(OKAY_X, OKAY_Y), touch(CANCEL_X, CANCEL_Y)});
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(cursor[1], 4) << "the key after the first win was not handled";
    EXPECT_TRUE(script.empty());
}

TEST_F(Loop, TheLoopTakesEventsFromSdlsOwnQueueInOrder)
{
    cursor[0] = 0;
    cursor[1] = 0;
    SDL_Event events[] = {key(SDLK_LEFT), key(SDLK_UP), key(SDLK_UP), quit()};
    for (SDL_Event &e : events)
        ASSERT_EQ(SDL_PushEvent(&e), 0);
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_EQ(cursor[0], 9);
    EXPECT_EQ(cursor[1], 6);
}

TEST_F(Loop, AFailedWaitEndsTheLoopAsAQuitWithoutRepeatingTheLastEvent)
{
    cursor[0] = 4;
    set_script({key(SDLK_RIGHT)});
    fail_when_script_ends = true;
    int status = 99;
    testing::internal::CaptureStderr();
    std::string out = run_with_stdout(run_loop, &status);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_NE(err.find("scripted wait failure"), std::string::npos) << err;
    EXPECT_EQ(cursor[0], 5) << "the last event was handled again";
    EXPECT_EQ(flip_count, 2) << "the failed wait still ends with the winner check and a flip";
}

TEST_F(Loop, AFailedWaitStillRunsTheWinnerCheck)
{
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    failures_before_script = 1;
    set_script({touch(OKAY_X, OKAY_Y), touch(CANCEL_X, CANCEL_Y)});
    int status = 99;
    testing::internal::CaptureStderr();
    std::string out = run_with_stdout(run_loop, &status);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "Exited cleanly\n");
    EXPECT_TRUE(script.empty()) << "the winner pop-ups were not shown";
}

// ---------------------------------------------------------------------------
// Touch play: touches on the board select, step and turn.

// The middle of board square (c, r) on the screen.
static SDL_Event touch_square(int c, int r) { return touch(30 * c + 25, 30 * r + 15); }

class TouchPlay : public Loop {
protected:
    void SetUp() override
    {
        Loop::SetUp();
        option_value[OPTION_TOUCH_PLAY] = 1;
        if (!turn_cw_image)
            load_turn_buttons();
        turn_buttons_for = -1;
    }
    void TearDown() override
    {
        option_value[OPTION_TOUCH_PLAY] = 0;
        turn_buttons_for = -1;
        Loop::TearDown();
    }
    void touch_on(int c, int r)
    {
        SDL_Event e = touch_square(c, r);
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
    }
};

TEST_F(TouchPlay, ATouchMovesTheCursorThereAndConfirms)
{
    touch_on(6, 0);  // an empty square: only the cursor moves
    EXPECT_EQ(cursor[0], 6);
    EXPECT_EQ(cursor[1], 0);
    EXPECT_EQ(selected_piece, -1);
    touch_on(4, 4);
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
    EXPECT_TRUE(screen_is_current_frame());
    touch_on(2, 2);  // red's pyramid is not blue's to select
    EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT);
    touch_on(4, 2);  // two squares away: no move
    EXPECT_EQ(player_turn, BLUE);
    touch_on(4, 4);  // the selected piece again: its turn keys
    ASSERT_EQ(turn_buttons_for, BLUE_PYRAMID_AT);
    touch_on(6, 0);  // the keys are up: a touch off them only puts them away
    EXPECT_EQ(turn_buttons_for, -1);
    EXPECT_EQ(cursor[0], 4);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].facing, UP);
    touch_on(4, 3);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 4);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].y, 3);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(selected_piece, -1);
}

TEST_F(TouchPlay, TheSelectedPieceTouchedAgainShowsItsTurnKeysWhichTurnIt)
{
    touch_on(4, 4);
    paint_marker();
    touch_on(4, 4);
    EXPECT_EQ(turn_buttons_for, BLUE_PYRAMID_AT);
    // The keys stand on (3, 4) and (5, 4) and change those squares only;
    // the piece's own square is drawn as before.
    std::vector<uint16_t> with_keys = pixels_of(screen);
    turn_buttons_for = -1;
    draw_frame(screen);
    std::vector<uint16_t> without = pixels_of(screen);
    turn_buttons_for = BLUE_PYRAMID_AT;
    auto square_differs = [&](int c, int r) {
        for (int y = 30 * r; y < 30 * r + 30; y++)
            for (int x = 30 * c + 10; x < 30 * c + 40; x++)
                if (with_keys[y * 320 + x] != without[y * 320 + x])
                    return true;
        return false;
    };
    EXPECT_TRUE(square_differs(3, 4));
    EXPECT_TRUE(square_differs(5, 4));
    EXPECT_FALSE(square_differs(4, 4));
    EXPECT_FALSE(square_differs(4, 3));
    // The clockwise key turns the pyramid from UP to RIGHT and ends the turn.
    touch_on(5, 4);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].facing, RIGHT);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 4);
    EXPECT_EQ(player_turn, RED);
    EXPECT_EQ(turn_buttons_for, -1);
}

TEST_F(TouchPlay, TurnKeysAtTheEdgeMoveInAndARefusedTurnKeepsThem)
{
    // Blue's sphynx on (9, 7) facing UP may only turn counter-clockwise;
    // its keys stand on (7, 7) and (8, 7).
    touch_on(9, 7);
    touch_on(9, 7);
    ASSERT_EQ(turn_buttons_for, BLUE_SPHYNX_AT);
    EXPECT_EQ(turn_button_column(0), 7);
    EXPECT_EQ(turn_button_column(1), 8);
    touch_on(8, 7);
    EXPECT_EQ(game_pieces[BLUE_SPHYNX_AT].facing, UP) << "a clockwise turn the rules refuse";
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(turn_buttons_for, BLUE_SPHYNX_AT);
    touch_on(7, 7);
    EXPECT_EQ(game_pieces[BLUE_SPHYNX_AT].facing, LEFT);
    EXPECT_EQ(player_turn, RED);
}

TEST_F(TouchPlay, TouchesQueuedDuringATurnAreDroppedAndKeysAreNot)
{
    touch_on(4, 4);
    // What arrives while the beam runs and the computer thinks waits in
    // SDL's queue; the touches among it are thrown away when the turn ends.
    SDL_Event stale = touch_square(2, 2), pressed = key(SDLK_RIGHT);
    SDL_PushEvent(&stale);
    SDL_PushEvent(&pressed);
    SDL_PushEvent(&stale);
    touch_on(4, 3);
    ASSERT_EQ(player_turn, RED);
    SDL_Event left;
    ASSERT_EQ(SDL_PollEvent(&left), 1);
    EXPECT_EQ(left.type, SDL_KEYDOWN);
    EXPECT_EQ(SDL_PollEvent(&left), 0);
}

TEST_F(TouchPlay, TakingATurnBackPutsTheTurnKeysAwaySoTheNextTouchSelects)
{
    option_value[OPTION_UNDO] = 1;
    begin_new_game();
    touch_on(4, 4);
    touch_on(4, 3);
    ASSERT_EQ(player_turn, RED);
    touch_on(2, 2);
    touch_on(2, 2);
    ASSERT_EQ(turn_buttons_for, RED_PYRAMID_AT);
    SDL_Event u = key(SDLK_u);
    handle_event(&u);
    ASSERT_EQ(player_turn, BLUE);
    EXPECT_EQ(selected_piece, -1);
    // The first touch after the undo is a touch on the board again.
    touch_on(7, 3);
    EXPECT_EQ(selected_piece, BLUE_SCARAB_AT);
    EXPECT_EQ(cursor[0], 7);
    EXPECT_EQ(cursor[1], 3);
    option_value[OPTION_UNDO] = 0;
    begin_new_game();
}

TEST_F(TouchPlay, OffTheBoardAndOtherButtonsDoNothing)
{
    for (SDL_Event e : {touch(5, 100), touch(315, 100), touch(4 * 30 + 25, 4 * 30 + 15, 3)}) {
        paint_marker();
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_TRUE(screen_is_marker());
        EXPECT_EQ(selected_piece, -1);
        EXPECT_EQ(cursor[0], 0);
    }
}

// Menu keys and sound turned on and off again on the options screen, as the
// title's Options button opens it: each holds from the title on, in the
// same run. Rows: show moves, undo, resume, level, touch play, menu keys,
// sound, Back.
TEST_F(Loop, MenuKeysAndSoundChosenOnTheOptionsScreenHoldAtOnce)
{
    char folder[] = "/tmp/laserboard-options-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setenv("XDG_CONFIG_HOME", folder, 1);
    ASSERT_EQ(title_buttons[TITLE_OPTIONS].press, &options_from_title);
    SDL_Event down = key(SDLK_DOWN), ret = key(SDLK_RETURN), back = key(SDLK_ESCAPE);
    for (int on = 1; on >= 0; on--) {
        set_script({down, down, down, down, down, ret, down, ret, back});
        EXPECT_EQ(title_buttons[TITLE_OPTIONS].press(screen), 0);
        EXPECT_TRUE(script.empty());
        EXPECT_EQ(option_value[OPTION_MENU_KEYS], on);
        EXPECT_EQ(menu_keys_on, on) << "menu keys on the title";
        EXPECT_EQ(sound_ready, on) << "the mixer";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, on == 1);
    }
    scripted = false;
    reset_options();
    menu_keys_on = 0;
    unsetenv("XDG_CONFIG_HOME");
    system((std::string("rm -rf ") + folder).c_str());
}

// With menu keys on, the options screen takes the keys and buttons of the
// other menus: Right steps to the next row, buttons 1-3 press like 0, and
// button 6 goes back.
TEST_F(Loop, OnTheOptionsScreenMenuKeysStepAndPressAsElsewhere)
{
    char folder[] = "/tmp/laserboard-options-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setenv("XDG_CONFIG_HOME", folder, 1);
    reset_options();
    menu_keys_on = 1;
    set_script({button(2), key(SDLK_RIGHT), button(3), key(SDLK_RIGHT), key(SDLK_KP_ENTER),
                button(6)});
    options_screen(screen);
    EXPECT_TRUE(script.empty()) << "button 6 did not go back";
    EXPECT_EQ(option_value[OPTION_SHOW_MOVES], 1) << "button 2 on the first row";
    EXPECT_EQ(option_value[OPTION_UNDO], 1) << "Right, then button 3";
    EXPECT_EQ(option_value[OPTION_RESUME], 1) << "Right, then the keypad's Enter";
    scripted = false;
    reset_options();
    menu_keys_on = 0;
    unsetenv("XDG_CONFIG_HOME");
    system((std::string("rm -rf ") + folder).c_str());
}

TEST_F(Loop, WithSoundOffTheAudioIsNeverOpened)
{
    // The start-up ran with every option at its default.
    EXPECT_EQ(option_value[OPTION_SOUND], 0);
    handle_event(&(const SDL_Event &)key(SDLK_RETURN));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
