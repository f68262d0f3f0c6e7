// Applying moves: steps, exchanges and turns, and the two entry points that
// act only when the panel allows the move.
#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"

// True when the whole piece table equals `before`.
static bool table_unchanged(const piece_record (&before)[NUM_PIECES])
{
    // Compares raw bytes, padding included, which works because the caller fills `before` by
    // memcpy from this same table.
    return std::memcmp(before, game_pieces, sizeof game_pieces) == 0;
}

TEST(ShiftPiece, StepsOntoAnEmptySquare)
{
    empty_table();
    int i = place(3, PYRAMID, RED, LEFT, 4, 4);
    // The offset comes first and the piece last. Rows grow downwards, so (1, -1) takes (4, 4) to
    // (5, 3), one right and one up.
    EXPECT_EQ(shift_piece(1, -1, i), 0);
    EXPECT_EQ(game_pieces[i].x, 5);
    EXPECT_EQ(game_pieces[i].y, 3);
    EXPECT_EQ(game_pieces[i].facing, LEFT);
    EXPECT_EQ(game_pieces[i].kind, PYRAMID);
}

TEST(ShiftPiece, ExchangesSquaresWithTheOccupant)
{
    empty_table();
    int mover = place(9, SCARAB, BLUE, RIGHT, 3, 5);
    int other = place(2, ANUBIS, RED, DOWN, 2, 6);
    // (3, 5) plus (-1, 1) is (2, 6), where the other piece stands, so that piece must end on (3,
    // 5). Looking both up by square shows that neither was lost or left sharing a square.
    shift_piece(-1, 1, mover);
    EXPECT_EQ(piece_at(2, 6), mover);
    EXPECT_EQ(piece_at(3, 5), other);
    EXPECT_EQ(game_pieces[mover].facing, RIGHT);
    EXPECT_EQ(game_pieces[other].facing, DOWN);
    EXPECT_EQ(game_pieces[other].side, RED);
}

TEST(ApplyButton, EachButtonPerformsItsKind)
{
    // Buttons 0 to 7 run row by row through the neighbours of (4, 3), skipping the centre: button
    // 5 is (-1, 1), giving (3, 4). Buttons 8 and 9 turn the piece on its square.
    struct { int button, x, y, facing; } cases[] = {
        {0, 3, 2, RIGHT}, {1, 4, 2, RIGHT}, {2, 5, 2, RIGHT}, {3, 3, 3, RIGHT}, {4, 5, 3, RIGHT},
        {5, 3, 4, RIGHT}, {6, 4, 4, RIGHT}, {7, 5, 4, RIGHT}, {8, 4, 3, UP},    {9, 4, 3, DOWN},
    };
    for (const auto &c : cases) {
        empty_table();
        int i = place(6, ANUBIS, BLUE, RIGHT, 4, 3);
        // apply_button does not look at the states: every button is off here.
        EXPECT_EQ(apply_button(i, c.button), 1);
        EXPECT_EQ(game_pieces[i].x, c.x) << "button " << c.button;
        EXPECT_EQ(game_pieces[i].y, c.y) << "button " << c.button;
        EXPECT_EQ(game_pieces[i].facing, c.facing) << "button " << c.button;
    }
}

TEST(ApplyButton, TurnsWrapRoundTheFacings)
{
    // Clockwise runs UP, RIGHT, DOWN, LEFT. LEFT to UP for button 9 and UP to LEFT for button 8
    // close the circle.
    struct { int button, from, to; } cases[] = {
        {9, UP, RIGHT}, {9, RIGHT, DOWN}, {9, DOWN, LEFT}, {9, LEFT, UP},
        {8, UP, LEFT},  {8, RIGHT, UP},   {8, DOWN, RIGHT}, {8, LEFT, DOWN},
    };
    for (const auto &c : cases) {
        empty_table();
        int i = place(1, PHARAOH, RED, c.from, 5, 5);
        apply_button(i, c.button);
        EXPECT_EQ(game_pieces[i].facing, c.to) << "button " << c.button << " from " << c.from;
        EXPECT_EQ(game_pieces[i].x, 5);
        EXPECT_EQ(game_pieces[i].y, 5);
    }
}

TEST(ApplyButton, UsesTheButtonsKindNotItsNumber)
{
    empty_table();
    int i = place(1, PYRAMID, RED, UP, 5, 5);
    command_buttons[0].kind = DOWN;  // button 0 normally steps up and left
    apply_button(i, 0);
    EXPECT_EQ(game_pieces[i].x, 5);
    EXPECT_EQ(game_pieces[i].y, 6);
    command_buttons[0].kind = 42;  // no such kind: nothing happens
    // The result is 1 even though nothing moved, so it cannot be used to tell whether a move took
    // place.
    EXPECT_EQ(apply_button(i, 0), 1);
    EXPECT_EQ(game_pieces[i].x, 5);
    EXPECT_EQ(game_pieces[i].y, 6);
    EXPECT_EQ(game_pieces[i].facing, UP);
    // The panel is global and button 0 still holds kind 42, so it is put back before another test
    // relies on it.
    fresh_panel();
}

TEST(RotateSelected, TurnsOnlyWhenItsButtonIsOn)
{
    empty_table();
    selected_piece = place(4, PYRAMID, BLUE, LEFT, 6, 2);
    // The panel has to be worked out after the piece is placed, since rotate_selected goes by the
    // button states.
    update_panel(selected_piece);
    // The argument 1 turns clockwise and 0 counterclockwise; the result tells whether the turn was
    // made.
    EXPECT_EQ(rotate_selected(1), 1);
    EXPECT_EQ(game_pieces[4].facing, UP);
    EXPECT_EQ(rotate_selected(0), 1);
    EXPECT_EQ(game_pieces[4].facing, LEFT);
    EXPECT_EQ(rotate_selected(0), 1);
    EXPECT_EQ(game_pieces[4].facing, DOWN);

    reset_panel();
    EXPECT_EQ(rotate_selected(1), 0);
    EXPECT_EQ(rotate_selected(0), 0);
    EXPECT_EQ(game_pieces[4].facing, DOWN);
}

TEST(RotateSelected, SphynxFacingDownTurnsOnlyCounterClockwise)
{
    empty_table();
    selected_piece = place(0, SPHYNX, RED, DOWN, 0, 0);
    update_panel(selected_piece);
    EXPECT_EQ(rotate_selected(1), 0);
    EXPECT_EQ(game_pieces[0].facing, DOWN);
    // Counterclockwise from DOWN is RIGHT, so from (0, 0) the sphynx still faces into the board.
    EXPECT_EQ(rotate_selected(0), 1);
    EXPECT_EQ(game_pieces[0].facing, RIGHT);
}

TEST(MoveToCursor, StepsToEachNeighbourWhoseButtonIsOn)
{
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if (dx == 0 && dy == 0)
                continue;
            // Each step changes the table, so the position and panel are rebuilt for each of the
            // eight neighbours.
            empty_table();
            selected_piece = place(8, PYRAMID, RED, DOWN, 4, 4);
            update_panel(selected_piece);
            cursor[0] = 4 + dx;
            cursor[1] = 4 + dy;
            EXPECT_EQ(move_to_cursor(), 1) << dx << ", " << dy;
            EXPECT_EQ(game_pieces[8].x, 4 + dx);
            EXPECT_EQ(game_pieces[8].y, 4 + dy);
            EXPECT_EQ(game_pieces[8].facing, DOWN);
        }
    }
}

TEST(MoveToCursor, SwapsWithOwnScarab)
{
    empty_table();
    selected_piece = place(8, PYRAMID, RED, DOWN, 4, 4);
    int scarab = place(9, SCARAB, RED, LEFT, 5, 4);
    // Both pieces must be down first: the scarab's kind and side decide whether the step right is
    // on.
    update_panel(selected_piece);
    cursor[0] = 5;
    cursor[1] = 4;
    EXPECT_EQ(move_to_cursor(), 1);
    EXPECT_EQ(piece_at(5, 4), 8);
    EXPECT_EQ(piece_at(4, 4), scarab);
    EXPECT_EQ(game_pieces[8].facing, DOWN);
    EXPECT_EQ(game_pieces[scarab].facing, LEFT);
}

TEST(MoveToCursor, RefusesFarSquaresItsOwnSquareAndSwitchedOffSteps)
{
    // The cursor is (cx, cy) and the piece (px, py). In the no-wrap case the columns differ by 9,
    // which would pass for one step left if columns were taken modulo 10.
    struct { int cx, cy, px, py; const char *why; } cases[] = {
        {4, 4, 4, 4, "own square"},
        {6, 4, 4, 4, "two columns away"},
        {4, 2, 4, 4, "two rows away"},
        {6, 6, 4, 4, "two squares diagonally"},
        {9, 3, 0, 3, "the board does not wrap"},
        {5, 4, 4, 4, "blue scarab: button off"},
    };
    for (const auto &c : cases) {
        empty_table();
        selected_piece = place(8, PYRAMID, RED, DOWN, c.px, c.py);
        // The scarab stands here in all the cases, but only the last one puts the cursor on it.
        place(20, SCARAB, BLUE, UP, 5, 4);
        update_panel(selected_piece);
        cursor[0] = c.cx;
        cursor[1] = c.cy;
        // The whole table is saved, so a refused move that disturbed some other piece would show
        // up too.
        piece_record before[NUM_PIECES];
        std::memcpy(before, game_pieces, sizeof before);
        EXPECT_EQ(move_to_cursor(), 0) << c.why;
        EXPECT_TRUE(table_unchanged(before)) << c.why;
    }
}

TEST(MoveToCursor, ReadsTheStateOfTheCursorsButtonOnly)
{
    empty_table();
    selected_piece = place(8, PYRAMID, RED, DOWN, 4, 4);
    reset_panel();
    // Set by hand with no update_panel afterwards, which would work out the states anew. The
    // cursor on (5, 4) maps to button 4, which is off; moving it to (5, 5) gives offset (1, 1),
    // button 7, and the step is made.
    command_buttons[7].state = BUTTON_ON;  // only down-right is allowed
    cursor[0] = 5;
    cursor[1] = 4;
    EXPECT_EQ(move_to_cursor(), 0);
    cursor[1] = 5;
    EXPECT_EQ(move_to_cursor(), 1);
    EXPECT_EQ(game_pieces[8].x, 5);
    EXPECT_EQ(game_pieces[8].y, 5);
}
