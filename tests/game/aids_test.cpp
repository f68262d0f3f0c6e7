// The learning aids on a headless screen: the guide's path is the path the
// laser really takes after the same move (steps, exchanges and turns) and
// a preview changes nothing; the legal marks are exactly the rules' moves;
// a hint is a legal move and the hard level's own for that position and
// seed; with every aid off, a frame is what it always was.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "core/layout.h"
#include "core/state.h"
#include "game/aids.h"
#include "game/globals.h"
#include "game/history.h"
#include "harness.h"
#include "game/player_side.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/turn.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "screen/buttons.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/status_line.h"
#include "screen/turn_buttons.h"
#include "search/globals.h"
#include "search/level.h"
#include "search/search.h"
#include "search/turned.h"

namespace {

// Installed by SetUp as search_seed_source, so a hint and a direct call of choose_move_at_level
// start from the same number and their answers can be compared move for move.
unsigned aid_seed()
{
    return 4711u;
}

// Positions from random games of the three layouts, every fourth ply,
// with the side to move.
struct position {
    piece_record pieces[NUM_PIECES];
    int32_t turn;
};

const std::vector<position> &positions()
{
    // The lambda runs once, on the first call, and later calls return the same vector. It plays
    // its games in the real globals (game_pieces, player_turn, layout_type, game_phase), so that
    // first call overwrites them; a test must set up its own position after it, as use() does.
    static std::vector<position> all = [] {
        std::vector<position> out;
        const char *files[] = {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE};
        // One generator with a fixed seed serves all three layouts, so the positions are the same
        // on every run, but a change to the loop for one layout shifts the games of those after
        // it.
        std::mt19937 random(5u);
        for (const char *file : files) {
            EXPECT_EQ(load_layout(file, game_pieces, &layout_type, &player_turn, &game_phase), 0);
            for (int ply = 0; ply < 40; ply++) {
                turn_move moves[MAX_SIDE_MOVES];
                // The count also guards the draw below: with no moves, random() % n would divide
                // by zero, so that layout's game stops there.
                int n = side_moves(player_turn, moves);
                if (n == 0)
                    break;
                piece_record before[NUM_PIECES];
                memcpy(before, game_pieces, sizeof before);
                int32_t turn = player_turn;
                const turn_move &m = moves[random() % n];
                play_turn(m.piece, m.kind);
                // A move that ends the game is taken back and its ply is spent: the next ply draws
                // again from the same position. The continue also skips the sampling, so a layout
                // may give fewer positions than its plies suggest.
                if (find_winner() != -1) {
                    memcpy(game_pieces, before, sizeof before);
                    player_turn = turn;
                    continue;
                }
                // Plies count from 0, so this keeps the position after plies 3, 7 and so on up to
                // 39: at most ten for each layout and thirty in all.
                if (ply % 4 == 3) {
                    position p;
                    memcpy(p.pieces, game_pieces, sizeof p.pieces);
                    p.turn = player_turn;
                    out.push_back(p);
                }
            }
        }
        return out;
    }();
    return all;
}

// The screen's pixels, row by row.
std::string pixels()
{
    std::string out;
    // Only w * 2 bytes of each row are taken, two for each 16-bit pixel. The pitch may be wider
    // than that, and padding bytes in the string would make equal pictures compare unequal.
    for (int y = 0; y < screen->h; y++)
        out.append((const char *)screen->pixels + y * screen->pitch, (size_t)screen->w * 2);
    return out;
}

struct Aids : ::testing::Test {
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        // Set after fresh_program, so that nothing the reset does can replace it.
        search_seed_source = aid_seed;
    }
    void TearDown() override { fresh_program(); }
    // Sets only the pieces and the side to move. The selection, the cursor and the options stay as
    // they are, so a test that depends on them sets them itself.
    void use(const position &p)
    {
        memcpy(game_pieces, p.pieces, sizeof game_pieces);
        player_turn = p.turn;
    }
};

TEST_F(Aids, TheGuidesPathIsTheLasersRealPathAfterTheSameMoveAndChangesNothing)
{
    // Counted so that the test can't pass by meeting no case of a kind; the floors at the end
    // check them.
    int steps = 0, exchanges = 0, turns = 0, removals = 0;
    for (const position &p : positions()) {
        use(p);
        turn_move moves[MAX_SIDE_MOVES];
        int n = side_moves(player_turn, moves);
        for (int i = 0; i < n; i++) {
            const turn_move &m = moves[i];
            piece_record before[NUM_PIECES];
            memcpy(before, game_pieces, sizeof before);
            // Read afresh for each move, because the real shot fired for the move before may have
            // changed it.
            shot_end end_before = beam_shot.last;
            shot_preview pv;
            preview_shot(m.piece, m.kind, &pv);
            // These three stop the test at once: the real move below is compared with the preview
            // only if both started from the same untouched position.
            ASSERT_EQ(memcmp(before, game_pieces, sizeof before), 0) << "a preview moved a piece";
            ASSERT_EQ(segments_x[0], -1) << "a preview left a beam";
            ASSERT_EQ(memcmp(&beam_shot.last, &end_before, sizeof beam_shot.last), 0)
                << "a preview changed the last shot's end";

            // The real thing: the move and the laser.
            bool exchange = m.kind < NUM_STEP_KINDS &&
                            piece_at(before[m.piece].x + kind_dx[m.kind],
                                     before[m.piece].y + kind_dy[m.kind]) >= 0;
            // The exchange flag above must be worked out before this line, since piece_at looks at
            // the live board and after the move the target square holds the moved piece. Move and
            // laser are separate calls here so that the board between them can be kept.
            apply_move(m.piece, m.kind);
            piece_record moved[NUM_PIECES];
            // The board after the move but before the shot. A removed piece loses its coordinates,
            // so its last square can only be read from this copy.
            memcpy(moved, game_pieces, sizeof moved);
            fire_laser();
            std::vector<std::pair<int, int>> real;
            int32_t x, y;
            for (int k = 0; beam_point(k, &x, &y) && x != -1; k++)
                real.push_back({x, y});
            std::vector<std::pair<int, int>> shown;
            for (int k = 0; k < pv.points; k++)
                shown.push_back({pv.x[k], pv.y[k]});
            // Comparing whole vectors checks the length as well as the points, so a path that
            // stops early or runs on too far fails too.
            EXPECT_EQ(shown, real) << "piece " << m.piece << " kind " << m.kind;
            int removed = removed_piece(moved);
            EXPECT_EQ(pv.removed, removed);
            if (removed >= 0) {
                EXPECT_EQ(pv.removed_x, moved[removed].x);
                EXPECT_EQ(pv.removed_y, moved[removed].y);
                removals++;
            }
            // Both are needed before the next move: the check for a leftover beam expects
            // segments_x[0] to be -1, and the move list was made for this position.
            clear_beam();
            memcpy(game_pieces, before, sizeof before);
            if (m.kind >= NUM_STEP_KINDS)
                turns++;
            else if (exchange)
                exchanges++;
            else
                steps++;
        }
    }
    EXPECT_GT(steps, 500);
    EXPECT_GT(exchanges, 10);
    EXPECT_GT(turns, 200);
    EXPECT_GT(removals, 20);
}

TEST_F(Aids, TheGuideFollowsTheCursorAndNeverDrawsForTheComputer)
{
    set_option(OPTION_LASER_GUIDE, 1);
    follow_aid_options();
    // Blue's pyramid on (9, 4) of the classic board, the cursor on (8, 4).
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                          &game_phase),
              0);
    selected_piece = piece_at(9, 4);
    cursor[0] = 8;
    cursor[1] = 4;
    int kind;
    ASSERT_TRUE(guide_move(&kind));
    // The cursor is one column left of the piece: (8 - 9, 4 - 4) = (-1, 0), the step LEFT.
    EXPECT_EQ(kind, LEFT);
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    draw_frame(screen);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << "drawing the guide moved a piece";
    // The guide's pixels lie along the previewed path: the first segment runs
    // up column 9 from the sphynx, in blue, blended.
    shot_preview pv;
    preview_shot(selected_piece, kind, &pv);
    std::string with_guide = pixels();
    set_option(OPTION_LASER_GUIDE, 0);
    follow_aid_options();
    draw_frame(screen);
    std::string without = pixels();
    EXPECT_NE(with_guide, without);
    int changed = 0;
    // Two bytes make one pixel, so a pixel counts once even when both of its bytes differ.
    for (size_t i = 0; i < with_guide.size(); i += 2)
        changed += with_guide.compare(i, 2, without, i, 2) != 0;
    EXPECT_GT(changed, 200) << "the guide drew too little to be the path";
    // In one-player play the computer's turn shows nothing.
    set_option(OPTION_LASER_GUIDE, 1);
    follow_aid_options();
    single_player = 1;
    // The computer gets blue, whose pyramid is selected. The option, selection and cursor are
    // those that drew the guide before, so only the seat can account for a frame equal to the one
    // without it.
    seats.computer_side = BLUE;
    draw_frame(screen);
    EXPECT_EQ(pixels(), without) << "the guide showed on the computer's turn";
    seats.computer_side = RED;
}

TEST_F(Aids, WithTouchPlaysTurnKeysUpTheGuideShowsTheTurnUnderTheCursor)
{
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                          &game_phase),
              0);
    selected_piece = piece_at(9, 4);  // blue's pyramid
    // Holds the index of the piece whose turn keys are up, or -1 for none. Setting it directly
    // spares the test the touch that would bring them up.
    play_marks.turn_buttons_for = selected_piece;
    const int kinds[2] = {COUNTERCLOCK, CLOCKWISE};
    for (int which = 0; which < 2; which++) {
        cursor[0] = turn_button_column(which);
        cursor[1] = 4;
        int kind = -1;
        ASSERT_TRUE(guide_move(&kind)) << "key " << which;
        EXPECT_EQ(kind, kinds[which]);
    }
    // Away from the keys, with the keys put away, the step is shown again.
    play_marks.turn_buttons_for = -1;
    // The row is still 4 from the loop, so the cursor is on (8, 4) again, one step left of the
    // pyramid.
    cursor[0] = 8;
    int kind = -1;
    ASSERT_TRUE(guide_move(&kind));
    EXPECT_EQ(kind, LEFT);
    cursor[0] = 9;
    EXPECT_FALSE(guide_move(&kind)) << "on the piece itself no move is shown";
}

TEST_F(Aids, TheLegalMarksAreExactlyTheRulesMoves)
{
    set_option(OPTION_SHOW_LEGAL, 1);
    follow_aid_options();
    int checked = 0;
    // Every fifth position and, below, every seventh move keep the number of drawn frames down;
    // the floor at the end makes sure enough are left.
    for (size_t k = 0; k < positions().size(); k += 5) {
        use(positions()[k]);
        turn_move moves[MAX_SIDE_MOVES];
        int n = side_moves(player_turn, moves);
        for (int i = 0; i < n; i += 7) {
            selected_piece = moves[i].piece;
            cursor[0] = cursor[1] = -5;  // off the board, so it covers nothing
            set_option(OPTION_SHOW_LEGAL, 0);
            follow_aid_options();
            draw_frame(screen);
            // Taken with only the option different, so a pixel that differs in the second frame
            // belongs to the marks.
            std::string plain = pixels();
            set_option(OPTION_SHOW_LEGAL, 1);
            follow_aid_options();
            draw_frame(screen);
            std::string marked = pixels();
            const piece_record &p = game_pieces[selected_piece];
            for (int x = 0; x < BOARD_COLS; x++)
                for (int y = 0; y < BOARD_ROWS; y++) {
                    bool legal = false;
                    // A square counts when some step kind leads to it from the piece and the rules
                    // allow that step. The piece's own square never does, so it must stay
                    // unmarked.
                    for (int s = 0; s < NUM_STEP_KINDS; s++)
                        legal = legal || (p.x + kind_dx[s] == x && p.y + kind_dy[s] == y &&
                                          is_legal(selected_piece, s));
                    // A dot in the middle or a ring near the edge.
                    int ox = 30 * x + 10, oy = 30 * y;
                    bool middle = at(ox + 15, oy + 15) != ((const Uint16 *)plain.data())[(oy + 15) * 320 + ox + 15];
                    bool ring = at(ox + 15, oy + 3) != ((const Uint16 *)plain.data())[(oy + 3) * 320 + ox + 15];
                    EXPECT_EQ(middle || ring, legal) << "square " << x << "," << y;
                }
            // The turn marks in the strip: lit (green) exactly when the turn is legal.
            const int turns[2] = {COUNTERCLOCK, CLOCKWISE};
            for (int t = 0; t < 2; t++) {
                int green = 0;
                // The board ends at x = 10 + 10 * 30 = 310, so these ten columns are the strip to
                // its right. The first mark is looked for in rows 92 to 113, the second in rows
                // 126 to 147.
                for (int y = 92 + 34 * t; y < 114 + 34 * t; y++)
                    for (int x = 310; x < 320; x++) {
                        Uint8 r, g, b;
                        SDL_GetRGB(at(x, y), screen->format, &r, &g, &b);
                        green += g > r + 60 && g > b + 60;
                    }
                EXPECT_EQ(green > 3, is_legal(selected_piece, turns[t]) == 1) << "turn " << t;
            }
            // The piece came from the list of legal moves, so it has at least one move to mark and
            // the two frames must differ.
            EXPECT_NE(marked, plain);
            checked++;
        }
    }
    EXPECT_GT(checked, 10);
}

TEST_F(Aids, AHintIsALegalMoveAndTheHardLevelsOwnForThatSeed)
{
    set_option(OPTION_HINTS, 1);
    follow_aid_options();
    int red = 0, blue = 0;
    for (size_t k = 0; k < positions().size(); k += 6) {
        use(positions()[k]);
        piece_record before[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        ASSERT_TRUE(ask_hint());
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << "a hint played itself";
        EXPECT_TRUE(is_legal(game_play.hint_move.piece, game_play.hint_move.kind));
        EXPECT_EQ(game_pieces[game_play.hint_move.piece].side, player_turn);
        // The same as the hard level's move with the same seed, found as the
        // analysis tool's think finds it: red's directly, blue's turned round.
        search_move m;
        piece_record pieces[NUM_PIECES];
        // A copy, because turn_pieces_round changes the array it is given, while turned_back and
        // piece_at below need the real position.
        memcpy(pieces, game_pieces, sizeof pieces);
        if (player_turn == BLUE)
            turn_pieces_round(pieces);
        choose_move_at_level(&m, pieces, LEVEL_HARD);
        if (player_turn == BLUE)
            m = turned_back(m, game_pieces);
        // The search counts rows and columns from 1, with x = row - 1 and y = 8 - col: row 5,
        // column 8 is square (4, 0). Blue's move must be turned back before this, or it would name
        // a square of the turned board.
        EXPECT_EQ(piece_at(m.row - 1, 8 - m.col), game_play.hint_move.piece);
        EXPECT_EQ(m.kind, game_play.hint_move.kind);
        (player_turn == RED ? red : blue)++;
    }
    // Without both sides among the sampled positions, one of the two ways of finding the move
    // would go untested.
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
}

TEST_F(Aids, AHintStaysUntilTheNextKeyAndIsNeverPlayed)
{
    set_option(OPTION_HINTS, 1);
    follow_aid_options();
    use(positions()[0]);
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    SDL_Event i = {};
    i.type = SDL_KEYDOWN;
    i.key.keysym.sym = SDLK_i;
    handle_event(&i);
    EXPECT_TRUE(game_play.hint_shown);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
    // No draw_frame comes before this, so the picture is the one handle_event itself left on the
    // screen; the same holds for the comparison after the second key.
    std::string shown = pixels();
    SDL_Event other = {};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_x;
    handle_event(&other);
    EXPECT_FALSE(game_play.hint_shown);
    EXPECT_NE(pixels(), shown) << "the hint stayed on the screen";
    // The joystick's hint button asks too; with the option off, nothing.
    SDL_Event button = {};
    button.type = SDL_JOYBUTTONDOWN;
    button.jbutton.button = 8;
    handle_event(&button);
    EXPECT_TRUE(game_play.hint_shown);
    set_option(OPTION_HINTS, 0);
    follow_aid_options();
    handle_event(&i);
    // The joystick's hint was up just before, so this shows both that it is gone and that the key
    // brought no new one.
    EXPECT_FALSE(game_play.hint_shown);
}

TEST_F(Aids, TheHintButtonIsTheOneTheButtonMapNames)
{
    set_option(OPTION_HINTS, 1);
    follow_aid_options();
    use(positions()[0]);
    // The assignment replaces the whole mask, one bit for each button number, so button 8 loses
    // the job as 13 gains it.
    button_map[BUTTON_HINT] = 1u << 13;
    SDL_Event button = {};
    button.type = SDL_JOYBUTTONDOWN;
    button.jbutton.button = 8;
    handle_event(&button);
    EXPECT_FALSE(game_play.hint_shown) << "button 8 still asks with the hint on 13";
    button.jbutton.button = 13;
    handle_event(&button);
    EXPECT_TRUE(game_play.hint_shown);
    EXPECT_TRUE(is_legal(game_play.hint_move.piece, game_play.hint_move.kind));
}

TEST_F(Aids, WithTouchPlayATouchLeftOfTheBoardAsksForAHint)
{
    set_option(OPTION_HINTS, 1);
    set_option(OPTION_TOUCH_PLAY, 1);
    follow_aid_options();
    use(positions()[1]);
    SDL_Event touch = {};
    touch.type = SDL_MOUSEBUTTONDOWN;
    touch.button.button = SDL_BUTTON_LEFT;
    // The board's first column starts at x = 10, so 4 lies in the strip beside it.
    touch.button.x = 4;
    touch.button.y = 120;
    handle_event(&touch);
    EXPECT_TRUE(game_play.hint_shown);
    EXPECT_TRUE(is_legal(game_play.hint_move.piece, game_play.hint_move.kind));
    // The next touch, anywhere, takes it away.
    touch.button.x = 200;
    // This touch is on the board: column (200 - 10) / 30 = 6, row 120 / 30 = 4.
    handle_event(&touch);
    EXPECT_FALSE(game_play.hint_shown);
    // Without touch play the strip is only the background.
    set_option(OPTION_TOUCH_PLAY, 0);
    touch.button.x = 4;
    handle_event(&touch);
    EXPECT_FALSE(game_play.hint_shown);
}

TEST_F(Aids, WithEveryAidOffAFrameIsWhatItAlwaysWas)
{
    use(positions()[3]);
    turn_move moves[MAX_SIDE_MOVES];
    ASSERT_GT(side_moves(player_turn, moves), 0);
    // A selected piece with a legal move gives the aids something to mark, so an aid that ignored
    // its option would show in the second frame.
    selected_piece = moves[0].piece;
    EXPECT_EQ(frame_overlay, nullptr);
    draw_frame(screen);
    std::string plain = pixels();
    // The same frame drawn with the aids hooked in but every one off.
    frame_overlay = draw_play_aids;
    draw_frame(screen);
    EXPECT_EQ(pixels(), plain);
    // The hook is a global, so it is taken off again before other frames are drawn.
    frame_overlay = NULL;
}

}  // namespace

namespace {

// How many pixels of the strip column range x0..x1, rows y0..y1, differ
// from the background of the side to move.
int strip_marks(int x0, int x1, int y0, int y1)
{
    Uint16 background = player_turn == RED ? (Uint16)SDL_MapRGB(screen->format, 255, 100, 100)
                                           : (Uint16)SDL_MapRGB(screen->format, 100, 100, 255);
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            n += ((Uint16 *)screen->pixels)[y * screen->pitch / 2 + x] != background;
    return n;
}

TEST(StatusLine, TheStripsShowEachSidesLostPiecesAndTheMoveNumber)
{
    ensure_game_screen();
    fresh_program();
    quiet_position();
    // Red has lost its pyramid and blue its anubis; no other piece is off.
    game_pieces[RED_PYRAMID_AT].x = game_pieces[RED_PYRAMID_AT].y = -1;
    game_pieces[BLUE_ANUBIS_AT].x = game_pieces[BLUE_ANUBIS_AT].y = -1;
    player_turn = BLUE;
    draw_frame(screen);
    EXPECT_EQ(strip_marks(0, 9, 0, 239) + strip_marks(310, 319, 0, 239), 0)
        << "the strips show something with the option off";
    set_option(OPTION_STATUS_LINE, 1);
    follow_aid_options();
    draw_frame(screen);
    EXPECT_GT(strip_marks(1, 7, 1, 7), 10) << "red's lost pyramid";
    EXPECT_EQ(strip_marks(0, 9, 9, 103), 0) << "red lost one piece, not two";
    EXPECT_GT(strip_marks(311, 317, 233, 239), 10) << "blue's lost anubis";
    EXPECT_EQ(strip_marks(310, 319, 136, 231), 0) << "blue lost one piece, not two";
    // The move number in the strip of the side to move: 1 at the start,
    // and 3 after two turns; in red's strip when red is to move.
    EXPECT_GT(strip_marks(310, 319, STATUS_BLUE_NUMBER_TOP, STATUS_BLUE_NUMBER_TOP + 9), 5);
    EXPECT_EQ(strip_marks(0, 9, STATUS_RED_NUMBER_TOP, STATUS_RED_NUMBER_TOP + 39), 0);
    std::vector<uint16_t> one = pixels_of(screen);
    for (int t = 0; t < 2; t++) {
        note_turn_start(0);
        remember_turn();
    }
    draw_frame(screen);
    EXPECT_NE(one, pixels_of(screen)) << "the move number did not change";
    player_turn = RED;
    draw_frame(screen);
    EXPECT_GT(strip_marks(0, 9, STATUS_RED_NUMBER_TOP, STATUS_RED_NUMBER_TOP + 9), 5);
    EXPECT_EQ(strip_marks(310, 319, STATUS_BLUE_NUMBER_TOP, STATUS_BLUE_NUMBER_TOP + 39), 0);
    fresh_program();
}

}  // namespace

namespace {

TEST(Coordinates, LettersAlongTheBottomRowAndNumbersDownTheLeftColumn)
{
    ensure_game_screen();
    fresh_program();
    place_quiet();
    draw_frame(screen);
    std::vector<uint16_t> plain = pixels_of(screen);
    set_option(OPTION_COORDINATES, 1);
    follow_aid_options();
    draw_frame(screen);
    std::vector<uint16_t> labelled = pixels_of(screen);
    // Only the corners of the edge squares change: the bottom-right of each
    // square of the bottom row, the top-left of each of the left column.
    int outside = 0, bottom = 0, left = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) {
            if (plain[y * 320 + x] == labelled[y * 320 + x])
                continue;
            int c = (x - 10) / 30, r = y / 30, sx = (x - 10) % 30, sy = y % 30;
            if (x >= 10 && r == BOARD_ROWS - 1 && sx >= 18 && sy >= 16)
                bottom |= 1 << c;
            else if (x >= 10 && c == 0 && sx < 12 && sy < 14)
                left |= 1 << r;
            else
                outside++;
        }
    EXPECT_EQ(bottom, (1 << BOARD_COLS) - 1) << "a column without its letter";
    EXPECT_EQ(left, (1 << BOARD_ROWS) - 1) << "a row without its number";
    EXPECT_EQ(outside, 0) << "labels outside the edge squares' corners";
    fresh_program();
}

}  // namespace
