// Start-up: SDL, the video mode, the joystick, the title screens and the
// first frame of play.
#include "game/startup.h"

#include <stdio.h>
#include <stdlib.h>

#include "core/layout.h"
#include "core/layout_check.h"
#include "core/state.h"
#include "game/aids.h"
#include "game/board_list.h"
#include "game/editor.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/options.h"
#include "game/options_screen.h"
#include "game/played_board.h"
#include "game/records.h"
#include "game/puzzle_list.h"
#include "game/replay_list.h"
#include "game/replay_screen.h"
#include "game/statistics.h"
#include "game/resume.h"
#include "game/player_side.h"
#include "game/window.h"
#include "rules/laser.h"
#include "screen/assets.h"
#include "screen/frame.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/help.h"
#include "screen/marks.h"
#include "screen/menu_keys.h"
#include "screen/panel_layout.h"
#include "screen/sound.h"
#include "screen/title.h"
#include "screen/turn_buttons.h"

// A game starts from the play state of reset_play_state, and with its
// record begun. Changes what reset_play_state and record_begin change.
void begin_new_game()
{
    reset_play_state();
    record_begin();
}

// Brings the menus' keys, the pointer, the sound, the menu in play and the
// help pages in line with the options: at
// start-up, and again when the options screen has changed them, so a choice
// made there holds from the title on. Audio is opened only for a player who
// asked for sound, and a device that failed once is not tried again; the
// mixer is closed before SDL_Quit, which atexit runs later.
// Changes menu_setup and, through the mixer, devices.sound_ready.
static void follow_options()
{
    static bool close_registered = false, sound_failed = false;
    menu_setup.menu_keys_on = play_options.value[OPTION_MENU_KEYS];
    menu_setup.one_player_red = play_options.value[OPTION_PLAYER_SIDE] == 1;
    devices.animation_speed = play_options.value[OPTION_ANIMATION_SPEED];
    devices.volume = SOUND_VOLUME_FULL - play_options.value[OPTION_VOLUME];
    follow_volume();
    // The pointer is hidden at start-up, as on the handheld.
    if (play_options.value[OPTION_POINTER] != (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE))
        SDL_ShowCursor(play_options.value[OPTION_POINTER] ? SDL_ENABLE : SDL_DISABLE);
    follow_aid_options();
    menu_setup.menu_touch_key_shown =
        play_options.value[OPTION_GAME_MENU] && play_options.value[OPTION_TOUCH_PLAY];
    menu_setup.layout_escape_to_title = play_options.value[OPTION_GAME_MENU];
    menu_setup.game_menu_edit_shown = play_options.value[OPTION_BOARD_EDITOR];
    menu_setup.game_menu_moves_shown = play_options.value[OPTION_MOVE_LIST];
    menu_setup.help_option_strips = 0;
    static const struct {
        int option, strip;
    } strips[] = {
        {OPTION_SHOW_MOVES, HELP_STRIP_SHOW_MOVES}, {OPTION_UNDO, HELP_STRIP_UNDO},
        {OPTION_TOUCH_PLAY, HELP_STRIP_TOUCH_PLAY}, {OPTION_MENU_KEYS, HELP_STRIP_MENU_KEYS},
        {OPTION_GAME_MENU, HELP_STRIP_GAME_MENU},
        {OPTION_LASER_GUIDE, HELP_STRIP_AIDS},    {OPTION_SHOW_LEGAL, HELP_STRIP_AIDS},
        {OPTION_HINTS, HELP_STRIP_AIDS},          {OPTION_RECORDS, HELP_STRIP_AIDS},
        {OPTION_BOARD_EDITOR, HELP_STRIP_EDITOR},
        {OPTION_PUZZLES, HELP_STRIP_PUZZLES},
        {OPTION_REVIEW, HELP_STRIP_AIDS},
        {OPTION_COORDINATES, HELP_STRIP_COORDINATES},
    };
    for (const auto &s : strips)
        if (play_options.value[s.option])
            menu_setup.help_option_strips |= 1 << s.strip;
    if (play_options.value[OPTION_SOUND] && !devices.sound_ready && !sound_failed) {
        if (open_sound() != 0) {
            sound_failed = true;
        } else if (!close_registered) {
            atexit(close_sound);
            close_registered = true;
        }
    } else if (!play_options.value[OPTION_SOUND] && devices.sound_ready) {
        close_sound();
    }
}

// The title's pharaoh beside ONE PLAYER, touched or c pressed: the one
// player takes the other colour, which the title shows at once and the
// options file keeps, as the options screen's player_side row would.
static int switch_side(SDL_Surface *)
{
    set_option(OPTION_PLAYER_SIDE, play_options.value[OPTION_PLAYER_SIDE] == 1 ? 0 : 1);
    menu_setup.one_player_red = play_options.value[OPTION_PLAYER_SIDE] == 1;
    save_changed_options(true);
    return 0;
}

// The title's colour switch, while its option is on. Changes title_buttons.
static void offer_side_switch()
{
    title_buttons[TITLE_SIDE].press = play_options.value[OPTION_TITLE_SIDE] ? switch_side : NULL;
}

// Shows or hides every title button that an option or a kept file offers,
// as the options and the files say now.
static void offer_title_buttons()
{
    offer_continue();
    offer_replay();
    offer_editor();
    offer_more_boards();
    offer_puzzles();
    offer_replay_list();
    offer_stats();
    offer_side_switch();
}

// The title's Options button: the options screen, then the title again with
// Continue shown or hidden as the resume option now says, and the menu keys
// and the sound as the options now say. Returns 0, or the quit the player
// made on the options screen.
int options_from_title(SDL_Surface *surface)
{
    int result = options_screen(surface);
    offer_title_buttons();
    follow_options();
    return result;
}

// The options screen opened from the menu in play: the options chosen
// there hold from the next frame on, touch play's keys included. Returns
// what options_from_title returns.
int options_in_play(SDL_Surface *surface)
{
    int result = options_from_title(surface);
    if (play_options.value[OPTION_TOUCH_PLAY])
        load_turn_buttons();
    return result;
}

// The first frame of a game just chosen on the title: the panel, an empty
// beam, nothing selected; a saved game that was waiting on the computer
// gets its reply at once.
static void enter_play()
{
    if (play_options.value[OPTION_TOUCH_PLAY])
        load_turn_buttons();
    layout_panel(325, 60);
    clear_beam();
    if (!seats.game_resumed)
        seats.computer_side = side_for_computer();
    begin_new_game();
    draw_frame(screen);
    SDL_Flip(screen);
    // A game saved while the computer was thinking goes on with its reply;
    // a computer that plays blue opens a new game.
    if (computer_moves_first()) {
        computer_turn();
        // As after every reply, touches made meanwhile aimed at the old board.
        if (play_options.value[OPTION_TOUCH_PLAY])
            drop_queued_touches();
        // The reply's last frame has the computer's colour; the player is
        // to move now.
        draw_frame(screen);
        SDL_Flip(screen);
    }
}

// The layout file that "Play again?" reloads for a layout_type, or null.
static const char *layout_file(int32_t type)
{
    const built_in_board *b = built_in_board_of(type);
    return b ? b->file : NULL;
}

// True when a game that starts now opens with the computer's move: a
// continued game saved with the computer to move, or a new one in which
// the computer plays blue and blue moves first. With the computer playing
// red, the player makes red's first move, as always.
int computer_moves_first()
{
    if (!single_player || player_turn != seats.computer_side || game_result() != -1)
        return 0;
    return seats.game_resumed || seats.computer_side == BLUE;
}

// Reads the layout being played from its file again. A failed reload
// leaves the position as it is.
void reload_layout()
{
    if (reload_own_board())
        return;
    const char *path = layout_file(layout_type);
    if (path && load_layout(path, game_pieces, &layout_type, &player_turn, &game_phase) == 0)
        check_layout(path, stderr);
}

// Back to the title from play (the menu's Change board, or Cancel on "Play
// again?" with the menu option on): the players and the board are chosen
// anew. Returns 1 when a game is on the board, 0 when the player left the
// title instead.
int back_to_title()
{
    single_player = 0;
    seats.game_resumed = 0;
    forget_own_board();
    // The moves beside the board are the game's in play; the title has none.
    clear_history();
    offer_title_buttons();
    if (!title_screen(screen, game_pieces, &layout_type, &player_turn, &game_phase,
                      &single_player))
        return 0;
    enter_play();
    return 1;
}

// Brings SDL up, runs the title screens and shows the first frame of play.
// Returns -1 when play is to start, otherwise the program's exit status.
int start_game()
{
    prepare_window();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        printf("Unable to init SDL: %s\n", SDL_GetError());
        return 1;
    }
    atexit(SDL_Quit);
    screen = open_window();
    if (!screen) {
        printf("Unable to set 320x240 video mode: %s\n", SDL_GetError());
        return 1;
    }
    // On a desktop the caption is how a player finds the window.
    SDL_WM_SetCaption("laserboard", "laserboard");
    if (SDL_NumJoysticks() > 0) {
        joy = SDL_JoystickOpen(0);
        if (!joy)
            fprintf(stderr, "Couldn't open joystick 0: %s\n", SDL_GetError());
    }
    SDL_ShowCursor(0);
    follow_options();
    single_player = 0;
    title_buttons[TITLE_OPTIONS].press = options_from_title;
    forget_own_board();
    offer_title_buttons();
    // How to play is always there, whatever the options say.
    title_buttons[TITLE_HELP].press = help_screen;
    if (!title_screen(screen, game_pieces, &layout_type, &player_turn, &game_phase,
                      &single_player)) {
        printf("%d %d %d\n", layout_type, player_turn, game_phase);
        fflush(NULL);
        return 0;
    }
    load_assets();
    enter_play();
    return -1;
}

