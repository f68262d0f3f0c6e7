// What the player is shown with show_moves on: a burst on the piece the beam
// removed, a spark on a shield that stopped it, nothing where it left the
// board, and a grey flash on a move the rules refuse. With the option off
// the screen shows none of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"
#include "game/actions.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/follow.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/startup.h"
#include "harness.h"
#include "core/placing.h"
#include "rules/laser.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "script.h"

namespace {

// Blue's beam runs up column 9 to whatever stands on (9, 3), or off the
// board when nothing does; blue's pyramid on (4, 4) makes the move.
enum { RED_SPHYNX, BLUE_SPHYNX, RED_PHARAOH, BLUE_PHARAOH, BLUE_PYRAMID, TARGET };
void position_with(int target_kind, int target_facing)
{
    place({
        {0, 0, SPHYNX, RED, DOWN},
        {9, 7, SPHYNX, BLUE, UP},
        {4, 0, PHARAOH, RED, DOWN},
        {5, 7, PHARAOH, BLUE, UP},
        {4, 4, PYRAMID, BLUE, UP},
        {9, 3, target_kind, RED, target_facing},
    });
    if (target_kind == 0)
        game_pieces[TARGET] = piece_record{-1, -1, 0, 0, 0};
    player_turn = BLUE;
    game_phase = MOVE;
    clear_beam();
    begin_new_game();
}

// How many pixels of a flip show the colour.
int pixels_of_colour(const std::vector<uint16_t> &pixels, int r, int g, int b)
{
    Uint16 want = (Uint16)SDL_MapRGB(screen->format, (Uint8)r, (Uint8)g, (Uint8)b);
    int n = 0;
    for (uint16_t p : pixels)
        n += p == want;
    return n;
}

struct Feedback : ::testing::Test {
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
    }
    void TearDown() override { fresh_program(); }
    // Blue's pyramid one step right, then the last frame shown during the
    // turn. A key waiting in SDL's queue ends the held beam at once.
    std::vector<uint16_t> last_flip_of_turn(int target_kind, int target_facing)
    {
        int flips = 0;
        for (int run = 0; run < 2; run++) {
            position_with(target_kind, target_facing);
            cursor[0] = cursor[1] = 4;
            handle_event(&RETURN);
            cursor[0] = 5;
            SDL_Event pressed = key(SDLK_a);
            SDL_PushEvent(&pressed);
            count_flips(run == 0 ? -1 : flips);
            handle_event(&RETURN);
            flips = flips_counted();
            drain();
        }
        EXPECT_EQ(player_turn, RED) << "the move was not made";
        return kept_flip_pixels();
    }
    const SDL_Event RETURN = key(SDLK_RETURN);
};

TEST_F(Feedback, TheEndOfTheBeamShowsWhatItDidOnlyWithShowMoves)
{
    struct {
        const char *what;
        int kind, facing;
        bool burst, spark;
    } cases[] = {
        {"a pyramid struck on its back", PYRAMID, DOWN, true, false},
        {"an anubis's shield", ANUBIS, DOWN, false, true},
        {"off the board", 0, 0, false, false},
    };
    for (int show : {1, 0}) {
        for (const auto &c : cases) {
            play_options.value[OPTION_SHOW_MOVES] = show;
            std::vector<uint16_t> shown = last_flip_of_turn(c.kind, c.facing);
            ASSERT_FALSE(shown.empty());
            bool burst = pixels_of_colour(shown, 255, 120, 0) > 20;
            bool spark = pixels_of_colour(shown, 150, 220, 255) > 4;
            EXPECT_EQ(burst, show && c.burst) << c.what << ", show_moves " << show;
            EXPECT_EQ(spark, show && c.spark) << c.what << ", show_moves " << show;
            if (show && c.burst) {  // its rays reach out from the struck square's centre
                EXPECT_EQ(shown[105 * 320 + 295 + 10],
                          (Uint16)SDL_MapRGB(screen->format, 255, 120, 0));
            }
        }
    }
}

TEST_F(Feedback, ARefusedStepOrTurnFlashesItsSquareGreyOnlyWithShowMoves)
{
    const SDL_Event r_key = key(SDLK_r);
    for (int show : {1, 0}) {
        play_options.value[OPTION_SHOW_MOVES] = show;
        struct {
            const char *what;
            int from_x, from_y, to_x, to_y;  // to_x -1: a clockwise turn
            int grey_x, grey_y;
        } cases[] = {
            // A pyramid may not step onto a piece of the other side.
            {"a step onto a red piece", 4, 4, 5, 5, 5, 5},
            // The sphynx may not look off the board.
            {"the sphynx turned out", 9, 7, -1, -1, 9, 7},
        };
        for (const auto &c : cases) {
            position_with(PYRAMID, DOWN);
            game_pieces[TARGET] = piece_record{5, 5, PYRAMID, RED, UP};
            cursor[0] = c.from_x;
            cursor[1] = c.from_y;
            handle_event(&RETURN);
            piece_record before[NUM_PIECES];
            memcpy(before, game_pieces, sizeof before);
            count_flips(1);
            if (c.to_x == -1) {
                handle_event(&r_key);
            } else {
                cursor[0] = c.to_x;
                cursor[1] = c.to_y;
                handle_event(&RETURN);
            }
            EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << c.what;
            EXPECT_EQ(player_turn, BLUE) << c.what;
            EXPECT_EQ(flips_counted(), show) << c.what << ", show_moves " << show;
            if (show) {
                std::vector<uint16_t> shown = kept_flip_pixels();
                Uint16 grey = (Uint16)SDL_MapRGB(screen->format, 150, 150, 150);
                int x = 30 * c.grey_x + 10, y = 30 * c.grey_y;
                EXPECT_EQ(shown[(y + 1) * 320 + x + 15], grey) << c.what;
                EXPECT_EQ(shown[(y + 15) * 320 + x + 1], grey) << c.what;
            }
        }
    }
}

TEST_F(Feedback, PickingUpAnotherOwnPieceIsNoRefusal)
{
    play_options.value[OPTION_SHOW_MOVES] = 1;
    position_with(0, 0);
    game_pieces[TARGET] = piece_record{5, 5, PYRAMID, BLUE, UP};
    cursor[0] = cursor[1] = 4;
    handle_event(&RETURN);
    cursor[0] = cursor[1] = 5;
    count_flips(1);
    handle_event(&RETURN);
    EXPECT_EQ(selected_piece, TARGET);
    EXPECT_EQ(flips_counted(), 0);
}

}  // namespace

namespace {

TEST(Pace, TheMarksPausesFollowTheAnimationSpeed)
{
    // The held beam lasts twice as long when slow and not at all when
    // instant; as always when normal.
    ensure_game_screen();
    fresh_program();
    const struct {
        int speed;
        Uint32 at_least;
    } paces[] = {{ANIMATION_NORMAL, BEAM_HOLD_MS}, {ANIMATION_SLOW, 2 * BEAM_HOLD_MS}};
    for (const auto &p : paces) {
        devices.animation_speed = p.speed;
        Uint32 start = SDL_GetTicks();
        EXPECT_EQ(hold_beam(), 0);
        EXPECT_GE(SDL_GetTicks() - start, p.at_least) << "speed " << p.speed;
    }
    devices.animation_speed = ANIMATION_INSTANT;
    Uint32 start = SDL_GetTicks();
    EXPECT_EQ(hold_beam(), 0);
    EXPECT_EQ(hold_winning_beam(), 0);
    EXPECT_LT(SDL_GetTicks() - start, (Uint32)BEAM_HOLD_MS) << "the instant pace still waited";
    devices.animation_speed = ANIMATION_NORMAL;
}

TEST(Pace, TheOptionsNameTheSpeedsAndTheVolumes)
{
    fresh_program();
    ASSERT_EQ(parse_flags({"--animation-speed=instant", "--volume=3"}), OPTIONS_PLAY);
    EXPECT_EQ(play_options.value[OPTION_ANIMATION_SPEED], ANIMATION_INSTANT);
    EXPECT_EQ(SOUND_VOLUME_FULL - play_options.value[OPTION_VOLUME], 3);
    EXPECT_EQ(parse_flags({"--volume=11"}), OPTIONS_BAD_ARGUMENT);
    fresh_program();
    EXPECT_EQ(play_options.value[OPTION_VOLUME], 0) << "full volume is not the default";
}

}  // namespace
