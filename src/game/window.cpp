// The game's window from the options: its scale, full screen, and what
// --desktop fits to the screen. The game always draws on 320x240.
#include "game/globals.h"
#include "game/window.h"

#include "game/move_panel.h"
#include "game/options.h"
#include "screen/globals.h"
#include "screen/move_panel.h"
#include "screen/scale.h"

static bool scaling_asked = false;  // sdl12-compat's window scaling was set by us

// The scale --desktop gives a screen of this size: 3 when a window of
// 960x720 fits with room for a title bar and a panel or two, else 2.
int desktop_scale(int screen_w, int screen_h)
{
    return screen_w >= 3 * SCREEN_WIDTH && screen_h >= 3 * SCREEN_HEIGHT + 80 ? 3 : 2;
}

// The scale the options ask for, 1 to 4.
static int option_scale()
{
    return play_options.value[OPTION_SCALE] + 1;
}

// The scale a full screen of this size is filled best with: the largest
// whole number of times 320x240 that fits, 1 to 4.
int fullscreen_scale(int screen_w, int screen_h)
{
    int scale = screen_w / SCREEN_WIDTH < screen_h / SCREEN_HEIGHT ? screen_w / SCREEN_WIDTH
                                                                   : screen_h / SCREEN_HEIGHT;
    return scale < 1 ? 1 : scale > MAX_WINDOW_SCALE ? MAX_WINDOW_SCALE : scale;
}

// The scale of this run: the option's; with --desktop (and no --scale) the
// one that fits the screen SDL reports, 2 when it reports none; and full
// screen the one that fills the screen best: at scale 1 on classic SDL,
// which centres a small picture on a larger screen, and always on
// sdl12-compat, whose full screen is a window of that size made full.
static int chosen_scale()
{
    bool fit_desktop = play_options.desktop_start && !play_options.forced[OPTION_SCALE];
    bool fill_screen = !fit_desktop && play_options.value[OPTION_FULLSCREEN] &&
                       (option_scale() == 1 || sdl_scales_itself());
    if (!fit_desktop && !fill_screen)
        return option_scale();
    const SDL_VideoInfo *info = SDL_GetVideoInfo();
    if (!info || info->current_w <= 0 || info->current_h <= 0)
        return fit_desktop ? 2 : 1;
    // The moves beside the board widen the window by a share of the picture.
    int room_w = info->current_w * SCREEN_WIDTH /
                 (SCREEN_WIDTH + (move_panel_wanted() ? MOVE_PANEL_WIDTH : 0));
    return fit_desktop ? desktop_scale(room_w, info->current_h)
                       : fullscreen_scale(info->current_w, info->current_h);
}

// Before SDL_Init: sdl12-compat reads its scaling hints from the
// environment, the scale method when it starts, so they go there first
// when the window is to be enlarged (--desktop's too, whose scale is known
// only later) or to fill the screen. With scale 1 in a window nothing is
// set, as before; nor is the scale with the moves beside the board, which
// the game enlarges itself.
void prepare_window()
{
    if (!sdl_scales_itself())
        return;
    if (option_scale() > 1 && !move_panel_wanted()) {
        ask_sdl_to_scale(option_scale());
        scaling_asked = true;
    } else if (play_options.value[OPTION_FULLSCREEN] || play_options.desktop_start)
        ask_sdl_for_square_pixels();
}

// Full screen on sdl12-compat: asked for as a mode, it makes a window of
// 320x240 and draws the screen-sized picture into it, so that with no
// window manager to enlarge the window only a corner shows, off-centre. A
// window already enlarged to fill the screen, then made full screen by
// sdl12-compat's own toggle, fills it with or without one.
static SDL_Surface *open_compat_fullscreen(Uint32 flags)
{
    SDL_Surface *drawn = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, flags & ~SDL_FULLSCREEN);
    if (drawn && !(drawn->flags & SDL_FULLSCREEN))
        SDL_WM_ToggleFullScreen(drawn);
    return drawn;
}

// A window `scale` times 320x240 with the moves so far beside the picture:
// on either library the game enlarges the picture itself, as sdl12-compat
// would only enlarge the window as a whole; its own scaling, asked for
// before, is taken back. Null when it cannot be opened. Changes
// beside_picture and what open_scaled_window changes.
static SDL_Surface *open_with_panel(int scale, Uint32 flags)
{
    if (sdl_scales_itself() && scaling_asked)
        ask_sdl_to_scale(1);
    SDL_Surface *drawn = open_scaled_window(scale, flags, MOVE_PANEL_WIDTH * scale);
    if (drawn)
        beside_picture = show_move_panel;
    return drawn;
}

// Sets a video mode `scale` times 320x240 and gives the 320x240 surface the
// game draws on (the video surface itself unless classic SDL needs a surface
// to enlarge from), or null. `panel` asks for the moves beside the picture.
static SDL_Surface *open_at(int scale, Uint32 flags, bool panel)
{
    if (panel && scale > 1)
        return open_with_panel(scale, flags);
    if (scale == 1 || sdl_scales_itself()) {
        // --desktop knows its scale only now that SDL can say how large
        // the screen is; sdl12-compat reads the hint when the mode is set.
        // A fallback to scale 1 takes back a scale asked for before.
        if (scale > 1 || scaling_asked) {
            ask_sdl_to_scale(scale);
            scaling_asked = true;
        }
        devices.window_scale = scale;
        if (sdl_scales_itself() && (flags & SDL_FULLSCREEN))
            return open_compat_fullscreen(flags);
        return SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 16, flags);
    }
    return open_scaled_window(scale, flags, 0);
}

// Opens the window the options ask for. A scale the screen cannot hold (a
// full-screen mode larger than the screen) falls back to the scale that
// fills the screen best, then to 1, so a player's options never keep the
// game from starting. Full screen, sdl12-compat fills the screen keeping
// the picture's shape.
SDL_Surface *open_window()
{
    Uint32 flags = play_options.value[OPTION_FULLSCREEN] ? SDL_FULLSCREEN : 0;
    int scale = chosen_scale();
    bool panel = move_panel_wanted();
    SDL_Surface *drawn = open_at(scale, flags, panel);
    // A window too wide for the moves beside the board opens without them.
    if (!drawn && panel && scale > 1)
        drawn = open_at(scale, flags, false);
    const SDL_VideoInfo *info = SDL_GetVideoInfo();
    int fits = info ? fullscreen_scale(info->current_w, info->current_h) : 1;
    if (!drawn && flags && fits < scale)
        drawn = open_at(scale = fits, flags, false);
    if (!drawn && scale > 1)
        drawn = open_at(1, flags, false);
    // The options screen's Scale row shows the scale in use, which --desktop
    // and full screen choose for themselves; the file keeps its own.
    if (drawn && devices.window_scale >= 1 && devices.window_scale <= MAX_WINDOW_SCALE)
        play_options.value[OPTION_SCALE] = devices.window_scale - 1;
    return drawn;
}
