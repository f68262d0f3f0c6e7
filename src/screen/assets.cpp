// The game screen's images and font: every handle and blit rectangle, and
// their loading once the title screen has chosen a game.
#include "screen/assets.h"

#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

#include "core/state.h"
#include "files/regular_file.h"
#include "screen/globals.h"
#include "screen/input.h"
#include "screen/prepared.h"


// Every image that goes through load_image, in the order it is loaded; the
// highlight and the cursor follow separately.
static const struct {
    SDL_Surface **handle;
    const char *path;
} game_images[] = {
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
};

// Opens a picture, font or sound of data/ for SDL to read: a regular file
// only, so a FIFO or a device in data/ can neither block the game nor feed
// it for ever. Null when it cannot be read (read_problem() says why).
SDL_RWops *open_asset(const char *path)
{
    FILE *file = open_regular_file(path, ASSET_FILE_MAX);
    if (!file)
        return NULL;
    SDL_RWops *rw = SDL_RWFromFP(file, 1);
    if (!rw)
        fclose(file);
    return rw;
}

// Loads one image, saying on standard error when the file is not there;
// the game goes on without that picture.
SDL_Surface *load_image(const char *path)
{
    SDL_RWops *rw = open_asset(path);
    SDL_Surface *image = rw ? IMG_Load_RW(rw, 1) : NULL;
    if (!image)
        fprintf(stderr, "Couldn't load image file '%s'.\n", path);
    return image;
}

// Loads every image of the game screen, makes the copies that frames are
// drawn from (once the video mode is set), puts the cursor on the top-left
// square and makes sure the font is there. Sets every handle, the ready
// copies and `cursor`.
int load_assets()
{
    // The game loads once; a second load (the tests start several games in
    // one program) lets go of the first set instead of losing it.
    for (const auto &image : game_images) {
        SDL_FreeSurface(*image.handle);
        *image.handle = load_image(image.path);
    }
    SDL_FreeSurface(cover);
    SDL_FreeSurface(cursor_image);
    // The highlight is optional decoration: a missing one is not worth a line.
    SDL_RWops *cover_file = open_asset("data/cover.png");
    cover = cover_file ? IMG_Load_RW(cover_file, 1) : NULL;
    cursor_image = load_image("data/target.png");
    prepare_images();
    cursor[0] = 0;
    cursor[1] = 0;
    open_font();
    return 0;
}

// Opens the game's font, ending the program when it cannot: the pop-up that
// announces the winner would have nothing to write with.
int open_font()
{
    if (TTF_Init() == -1) {
        printf("Unable to initialize SDL_ttf: %s \n", SDL_GetError());
        end_program(1);
    }
    if (font)
        TTF_CloseFont(font);
    font = open_font_file(GAME_FONT_FILE, 25);
    if (!font) {
        printf("Unable to load font: FreeSansBold.ttf %s \n", SDL_GetError());
        end_program(1);
    }
    return 0;
}

// Opens the game's font file at a size; null when it is missing, is not a
// regular file or is no font.
TTF_Font *open_font_file(const char *path, int size)
{
    SDL_RWops *rw = open_asset(path);
    return rw ? TTF_OpenFontRW(rw, 1, size) : NULL;
}

// Why the font file cannot be opened as a font (a file cut short, another
// kind of file), in SDL_ttf's words; null when it opens. Asked at start-up,
// so a broken font is named before any board is chosen.
const char *font_file_problem(const char *path)
{
    static char why[256];
    if (!TTF_WasInit() && TTF_Init() != 0) {
        snprintf(why, sizeof why, "%s", SDL_GetError());
        return why;
    }
    TTF_Font *f = open_font_file(path, 25);
    if (f) {
        TTF_CloseFont(f);
        return NULL;
    }
    snprintf(why, sizeof why, "%s", SDL_GetError());
    return why;
}
