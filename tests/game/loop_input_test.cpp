// The game loop's tests: keys, confirming, quarter turns and the stick.
#include "game/globals.h"
#include "harness.h"

// ---------------------------------------------------------------------------
// Keys.

TEST_F(Loop, ArrowKeysStepTheCursorAndWrapRoundTheEdges)
{
    // The board is ten columns by eight rows, so x wraps between 9 and 0 and y between 7 and 0.
    // The corner cases (0, 0) left and (9, 7) down also show that wrapping on one axis leaves the
    // other coordinate alone.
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
        // Painted anew each round, because the frame check below draws the current frame itself
        // and would otherwise leave a correct picture for the next key to pass with.
        paint_marker();
        SDL_Event e = key(c.sym);
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_EQ(cursor[0], c.want_x) << "key " << c.sym << " from " << c.x << "," << c.y;
        EXPECT_EQ(cursor[1], c.want_y) << "key " << c.sym << " from " << c.x << "," << c.y;
        EXPECT_TRUE(screen_is_current_frame()) << "key " << c.sym << " did not redraw";
    }
}

// The cursor stands on the selected pyramid, so a key wrongly taken as confirm, turn or step would
// have something to act on. Escape and the keypad's Enter, which work in the menus, have no effect
// on the play here.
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
        // The c goes out with Shift held: a modifier that is set but is not Ctrl must not end the
        // loop.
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
    // Either Ctrl key counts, and so does Ctrl with Shift held as well, so the modifiers have to
    // be tested as bits and not compared for equality.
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
    // One event is enough: if the loop waited again, the scripted SDL_WaitEvent would find the
    // script empty and abort the run.
    set_script({key(SDLK_c, KMOD_LCTRL)});
    // Starts at a value the loop is not expected to return, so the 0 checked below must come from
    // the call.
    int status = 99;
    std::string out = run_with_stdout(run_loop, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(flip_count, 0);
    // Ctrl+C leaves the board image loaded, whereas a quit event frees it and sets the pointer to
    // null.
    EXPECT_NE(board, nullptr);
}

// ---------------------------------------------------------------------------
// Confirm.

TEST_F(Loop, ReturnSelectsOnlyAPieceOfTheSideToMoveThatIsNotSelectedYet)
{
    // The draws field tells whether the confirm must redraw: it does so only where the selection
    // changes. An empty square or an opponent's piece does not clear a selection already made.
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
        // The marker has to come after draw_frame, which would paint over it, and before the
        // confirm, whose own drawing is what the test looks for.
        paint_marker();
        // Called directly and not through a key event, since even a key that changes nothing
        // redraws and would hide whether the confirm drew.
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
        // Drops the selection made by the previous event; without it the later events would pass
        // even if they did nothing.
        fresh_state();
        cursor[0] = 4;
        cursor[1] = 4;
        EXPECT_EQ(handle_event(&e), LOOP_GO_ON);
        EXPECT_EQ(selected_piece, BLUE_PYRAMID_AT)
            << "event type " << (int)e.type << " did not select";
    }
}

// The step goes diagonally, from (4, 4) to (5, 3), and is confirmed once by key and once by
// joystick button, so both routes are seen to end in a whole turn.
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
    // Each case replaces one record of the quiet position and then tries one step. In "two squares
    // away" the replacement equals the red pyramid already there, so that case plays on the
    // unchanged position.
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
        // The copy is taken after the piece is put in its place and before any event, so the
        // comparison covers the selecting as well as the refused step.
        piece_record before[NUM_PIECES];
        memcpy(before, game_pieces, sizeof before);
        // Return is pressed twice in here, first on the piece to select it and then on the target
        // square. Both go through the event handler, with a redraw between them.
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
    // The target holds a piece of blue's own that is not selected, so the confirm could also have
    // selected it. An allowed step comes first: the two pieces change places and the turn passes,
    // unlike the step onto the own anubis, which only changes the selection.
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
        // The turn before it passed play to red and left the pyramid turned; each control must
        // start from blue to move and the pyramid facing UP.
        fresh_state();
        cursor[0] = 4;
        cursor[1] = 4;
        SDL_Event ret = key(SDLK_RETURN);
        // Selecting through the handler also redraws, so the panel describes the pyramid before
        // the turn is asked for.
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
    // Both the keys and the buttons for each direction are tried, as each must cope with a
    // selection of -1 without touching the piece table.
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
    // A refused turn keeps the selection, so the player can go on at once with the turn that is
    // allowed.
    EXPECT_EQ(selected_piece, BLUE_SPHYNX_AT);
    SDL_Event b5 = button(5);
    // Only the button is held to drawing nothing; the refused key before it is not checked for
    // that, as keys may redraw without a change.
    paint_marker();
    handle_event(&b5);
    EXPECT_EQ(game_pieces[BLUE_SPHYNX_AT].facing, UP);
    EXPECT_TRUE(screen_is_marker()) << "a button that did nothing drew";
}

TEST_F(Loop, ButtonsThatDoNothingDrawNothing)
{
    cursor[0] = 3;
    cursor[1] = 6;  // an empty square
    // Buttons 0 and 3 confirm on the empty square, 4 and 5 turn with nothing selected, and the
    // others have no use in the loop. 255 is the largest number the event's 8-bit field holds.
    // Button 6 is left out because it ends the program.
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
    // The block runs in a child process, so the exit does not stop the other tests. If the handler
    // returned, the child would end with 3 and fail the check. The empty pattern accepts whatever
    // is written to stderr, so the exit status alone decides.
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
    // Axis 0 is x and axis 1 is y, with positive values meaning right and down. The values are the
    // first reading past the dead zone, 10001, and the ends of the 16-bit range, where -32768 has
    // no positive counterpart.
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
        // Clears prevState too. Otherwise the second case, 32767, would count as the push right of
        // the first case still being held, and the cursor would not step.
        fresh_state();
        cursor[0] = c.x;
        cursor[1] = c.y;
        paint_marker();
        SDL_Event e = axis(c.axis, c.value);
        handle_event(&e);
        EXPECT_EQ(cursor[0], c.want_x) << "axis " << c.axis << " value " << c.value;
        EXPECT_EQ(cursor[1], c.want_y) << "axis " << c.axis << " value " << c.value;
        // The direction that stepped is remembered here; it is what stops the next reading in the
        // same direction from stepping again.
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
    // No reset between the steps: each reading is judged against the direction the one before it
    // left in prevState, so the order of the table matters.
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
    // A reading of one axis sets the other to zero; the two are not combined.
    EXPECT_EQ(positionX, 0);
    EXPECT_EQ(positionY, -20000);
    EXPECT_EQ(inputStates, STICK_UP);
    EXPECT_EQ(prevState, STICK_UP);
    // The stick goes from up to right without passing the centre. Were the y of -20000 kept, this
    // reading would give an upward diagonal and not plain right.
    e = axis(0, 15000);
    handle_event(&e);
    EXPECT_EQ(positionX, 15000);
    EXPECT_EQ(positionY, 0);
    EXPECT_EQ(inputStates, STICK_RIGHT);
    // An axis that is neither x nor y zeroes both positions, so it counts as centred and also
    // forgets the held direction.
    e = axis(3, 15000);
    handle_event(&e);
    EXPECT_EQ(positionX, 0);
    EXPECT_EQ(positionY, 0);
    EXPECT_EQ(inputStates, 0);
    EXPECT_EQ(prevState, 0);
}

TEST_F(Loop, NoSingleAxisReadingGivesADiagonal)
{
    // Runs through the 65,536 values of both axes, 131,072 events in all. The checks inside are
    // ASSERTs so that a wrong range stops at its first value and does not report thousands.
    for (int which = 0; which < 2; which++)
        for (int v = -32768; v <= 32767; v++) {
            SDL_Event e = axis(which, v);
            handle_event(&e);
            // Keeps the low eight bits, where the direction lies; the word can carry other bits
            // above them.
            int bits = inputStates & 0xFF;
            bool straight = bits == 0 || bits == STICK_UP || bits == STICK_DOWN ||
                            bits == STICK_LEFT || bits == STICK_RIGHT;
            ASSERT_TRUE(straight) << "axis " << which << " value " << v << " gave " << bits;
            // Checks both ways at once: -10000 to 10000 inclusive must give no direction, and a
            // value outside, such as 10001, must give one.
            ASSERT_EQ(bits == 0, v >= -10000 && v <= 10000) << "axis " << which << " value " << v;
        }
}

// The angle (degrees, 0 = right, 90 = down) exactly as the stick reads it.
static float angle_of(int x, int y)
{
    // Worked out in double and rounded to float once at the end. The callers compare angles for
    // exact equality, so a different order of rounding could miss a boundary.
    float a = (float)(atan2((double)y, (double)x) * 180.0 / 3.141592653589793);
    // atan2 gives -180 to 180, so the upper half of the circle comes out negative: straight up,
    // (0, -20000), gives -90 and becomes 270.
    return a < 0 ? a + 360 : a;
}

// Finds a reading outside the dead zone whose angle rounds to `target`
// exactly; returns false if the search finds none.
static bool reading_at(float target, int *rx, int *ry)
{
    double t = target * 3.141592653589793 / 180.0;
    // From 12000 the point stays outside the dead zone of 10000 even after its coordinates are
    // rounded, and below 32000 both coordinates fit in 16 bits.
    for (int r = 12000; r < 32000; r++) {
        // Rounding to whole coordinates shifts the angle a little, differently for each radius, so
        // radii are tried until one lands on the target. For 45 degrees the first does: 12000
        // gives (8485, 8485). An angle such as 22.5 can need a longer search.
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
        // The boundaries, such as 22.5 and 67.5, are exact in a float, so a reading can land right
        // on them. The straight range for right runs across the join at 360, from 337.5 round to
        // 22.5, both ends included.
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
        // Stops if the search fails; going on with (0, 0) would test the dead zone and not the
        // angle.
        ASSERT_TRUE(reading_at(c.angle, &x, &y)) << "no reading at " << c.angle;
        inputStates = 0;
        stick_direction((int16_t)x, (int16_t)y);
        EXPECT_EQ(inputStates, c.bit) << "angle " << c.angle << " at (" << x << ", " << y << ")";
    }
}

TEST_F(Loop, StickDeadZoneIsACircleOfRadiusTenThousand)
{
    // What counts is x * x + y * y against 100,000,000, and a length of exactly 10000 is still
    // inside: 6000 and 8000 give 36,000,000 + 64,000,000. With (7072, 7072) neither axis passes
    // 10000 alone, yet the point is outside, which a test of each axis by itself would miss.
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
        // stick_direction only adds bits, so the direction of the previous case has to be cleared
        // by hand.
        inputStates = 0;
        stick_direction((int16_t)c.x, (int16_t)c.y);
        EXPECT_EQ(inputStates, c.bit) << "(" << c.x << ", " << c.y << ")";
    }
}

TEST_F(Loop, StickDirectionAddsItsBitToWhatIsThere)
{
    // Bits outside the low byte, which must survive the call. Clearing an old direction is left to
    // the event handler, which does it before a new reading is turned into a direction.
    inputStates = 0x300;
    stick_direction(0, 20000);
    EXPECT_EQ(inputStates, 0x300 | STICK_DOWN);
}
