// Every image handle of the game screen with its file, in the order the
// game loads them: the highlight (loaded without a message) and the cursor
// come last.
#pragma once

#include <SDL.h>

#include <vector>

#include "screen/assets.h"
#include "screen/globals.h"

// Ties each global image pointer of the game screen to the path of its picture, so that tests can
// create, check and release the whole set by walking one list. An entry holds the address of the
// pointer and not its value, so a surface loaded after the list is built is still reached through
// it. The order carries meaning: tests derive picture widths and the expected error text from it.
struct image_file {
    SDL_Surface **handle;
    const char *path;
};

// Being inline, the function shares its one static list between all source files that include this
// header.
inline const std::vector<image_file> &game_image_files()
{
    // Built on the first call from addresses alone, so it may be called before or after the images
    // are loaded.
    static const std::vector<image_file> files = {
        {&board, "data/board.png"},
        {&red_sphynx, "data/red_sphynx.png"},
        {&red_pharaoh, "data/red_pharaoh.png"},
        {&red_pyramid, "data/red_pyramid.png"},
        {&red_scarab, "data/red_scarab.png"},
        {&red_anubis, "data/red_anubis.png"},
        {&blue_sphynx, "data/blue_sphynx.png"},
        {&blue_pharaoh, "data/blue_pharaoh.png"},
        {&blue_pyramid, "data/blue_pyramid.png"},
        {&blue_scarab, "data/blue_scarab.png"},
        {&blue_anubis, "data/blue_anubis.png"},
        {&green_arrow_up, "data/up.png"},
        {&green_arrow_updown, "data/updown.png"},
        {&green_arrow_lu, "data/upleft.png"},
        {&green_arrow_ludown, "data/upleftdown.png"},
        {&green_arrow_ru, "data/upright.png"},
        {&green_arrow_rudown, "data/uprightdown.png"},
        {&green_arrow_left, "data/left.png"},
        {&green_arrow_leftdown, "data/leftdown.png"},
        {&green_arrow_right, "data/right.png"},
        {&green_arrow_rightdown, "data/rightdown.png"},
        {&green_arrow_ld, "data/downleft.png"},
        {&green_arrow_lddown, "data/downleftdown.png"},
        {&green_arrow_down, "data/down.png"},
        {&green_arrow_downdown, "data/downdown.png"},
        {&green_arrow_rd, "data/downright.png"},
        {&green_arrow_rddown, "data/downrightdown.png"},
        {&grey_arrow_up, "data/upgrey.png"},
        {&grey_arrow_lu, "data/upleftgrey.png"},
        {&grey_arrow_ru, "data/uprightgrey.png"},
        {&grey_arrow_left, "data/leftgrey.png"},
        {&grey_arrow_right, "data/rightgrey.png"},
        {&grey_arrow_ld, "data/downleftgrey.png"},
        {&grey_arrow_down, "data/downgrey.png"},
        {&grey_arrow_rd, "data/downrightgrey.png"},
        {&green_circle_left, "data/counterclock.png"},
        {&green_circle_leftdown, "data/counterclockdown.png"},
        {&green_circle_right, "data/clockwise.png"},
        {&green_circle_rightdown, "data/clockwisedown.png"},
        {&grey_circle_left, "data/counterclockgrey.png"},
        {&grey_circle_right, "data/clockgrey.png"},
        {&fire_button_red, "data/redfireup.png"},
        {&fire_button_reddown, "data/redfiredown.png"},
        {&fire_button_blue, "data/bluefireup.png"},
        {&fire_button_bluedown, "data/bluefiredown.png"},
        {&save_button, "data/save_button.png"},
        {&cover, "data/cover.png"},
        {&cursor_image, "data/target.png"},
    };
    return files;
}

// Frees every game image and leaves its handle null.
inline void free_game_images()
{
    // The entries are const but the pointers they lead to are not, which lets the loop clear the
    // handles.
    for (const image_file &f : game_image_files()) {
        // SDL_FreeSurface ignores null, so images that failed to load need no test, and a second
        // call does no harm.
        SDL_FreeSurface(*f.handle);
        *f.handle = nullptr;
    }
}
