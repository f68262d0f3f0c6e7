// The command panel: the steps and turns it allows for each kind of mover
// and neighbour, the squares kept clear by each corner, and the sphynx's
// single turn. Where its buttons sit on the screen is tested with the screen.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"

// The buttons switched on, as a set of button numbers.
static std::set<int> buttons_on()
{
    // Besides collecting the numbers, this checks that each state is exactly on or off, so any
    // test that calls it also fails on a stray value.
    std::set<int> on;
    for (int b = 0; b < NUM_BUTTONS; b++) {
        EXPECT_TRUE(command_buttons[b].state == BUTTON_ON || command_buttons[b].state == BUTTON_OFF)
            << "button " << b << " holds " << command_buttons[b].state;
        if (command_buttons[b].state == BUTTON_ON)
            on.insert(b);
    }
    return on;
}

// Button numbers by name, so the expectations read as directions.
enum { B_UL = 0, B_U = 1, B_UR = 2, B_L = 3, B_R = 4, B_DL = 5, B_D = 6, B_DR = 7, B_CCW = 8, B_CW = 9 };

TEST(PanelRules, ResetSwitchesEveryButtonOff)
{
    for (panel_button &b : command_buttons)
        b.state = BUTTON_ON;
    EXPECT_EQ(reset_panel(), 0);
    EXPECT_TRUE(buttons_on().empty());
    fresh_panel();
}

TEST(PanelRules, LonePieceInTheMiddleMayMakeEveryMove)
{
    for (int kind : {PHARAOH, PYRAMID, SCARAB, ANUBIS}) {
        for (int side : {RED, BLUE}) {
            empty_table();
            // From (4, 3) no step leaves the board or reaches a square barred to either side, so
            // all eight steps and both turns must be on.
            int i = place(3, kind, side, LEFT, 4, 3);
            EXPECT_EQ(update_panel(i), 0);
            EXPECT_EQ(buttons_on(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}))
                << "kind " << kind << " side " << side;
        }
    }
}

TEST(PanelRules, FirePhaseAllowsNothing)
{
    for (int kind : {SPHYNX, PHARAOH, PYRAMID, SCARAB, ANUBIS}) {
        empty_table();
        // The sphynx goes to its corner and the other kinds to the open middle, where the move
        // phase would give each of them at least one button. An empty panel is then due to the
        // phase alone.
        int i = place(0, kind, RED, DOWN, kind == SPHYNX ? 0 : 4, kind == SPHYNX ? 0 : 4);
        game_phase = FIRE;
        update_panel(i);
        EXPECT_TRUE(buttons_on().empty()) << "kind " << kind;
    }
    // game_phase is shared, so return it to MOVE for the tests that follow.
    game_phase = MOVE;
}

TEST(PanelRules, UpdateStartsFromAnEmptyPanel)
{
    empty_table();
    // The sphynx gets a single button, so the other nine are off only if update_panel clears old
    // states before it adds new ones.
    for (panel_button &b : command_buttons)
        b.state = BUTTON_ON;
    int i = place(0, SPHYNX, RED, DOWN, 0, 0);
    update_panel(i);
    EXPECT_EQ(buttons_on(), std::set<int>{B_CCW});
}

TEST(PanelRules, SphynxHasExactlyOneTurnForEachFacing)
{
    // The facing alone picks the turn: UP and DOWN give counterclockwise, RIGHT and LEFT give
    // clockwise. Side and square make no difference.
    struct { int side, x, y, facing, button; } cases[] = {
        {RED, 0, 0, UP, B_CCW},    {RED, 0, 0, RIGHT, B_CW},
        {RED, 0, 0, DOWN, B_CCW},  {RED, 0, 0, LEFT, B_CW},
        {BLUE, 9, 7, UP, B_CCW},   {BLUE, 9, 7, RIGHT, B_CW},
        {BLUE, 9, 7, DOWN, B_CCW}, {BLUE, 9, 7, LEFT, B_CW},
        {RED, 4, 4, DOWN, B_CCW},  // even away from its corner it never steps
    };
    for (const auto &c : cases) {
        empty_table();
        int i = place(0, SPHYNX, c.side, c.facing, c.x, c.y);
        update_panel(i);
        EXPECT_EQ(buttons_on(), std::set<int>{c.button})
            << "side " << c.side << " facing " << c.facing;
    }
}

TEST(PanelRules, SphynxSwingsBetweenTheTwoFacingsIntoTheBoard)
{
    empty_table();
    int red = place(0, SPHYNX, RED, DOWN, 0, 0);
    // rotate_selected acts on selected_piece while update_panel takes an index, so both have to
    // name the same sphynx.
    selected_piece = red;
    update_panel(red);
    EXPECT_EQ(rotate_selected(0), 1);
    EXPECT_EQ(game_pieces[red].facing, RIGHT);
    // The allowed turn changes with the facing, so the panel must be worked out again after each
    // turn. Facing DOWN allows only counterclockwise, and the RIGHT it leads to allows only
    // clockwise.
    update_panel(red);
    EXPECT_EQ(buttons_on(), std::set<int>{B_CW});
    EXPECT_EQ(rotate_selected(1), 1);
    EXPECT_EQ(game_pieces[red].facing, DOWN);

    // Blue's corner is the opposite one, so its two inward facings are UP and LEFT. The same
    // facing rule swings it between them.
    int blue = place(13, SPHYNX, BLUE, UP, 9, 7);
    selected_piece = blue;
    update_panel(blue);
    EXPECT_EQ(rotate_selected(0), 1);
    EXPECT_EQ(game_pieces[blue].facing, LEFT);
    update_panel(blue);
    EXPECT_EQ(rotate_selected(1), 1);
    EXPECT_EQ(game_pieces[blue].facing, UP);
}

// A mover on (4, 3) with one neighbour: whether the step onto that
// neighbour is on. Every other move stays on.
TEST(PanelRules, StepOntoAnOccupiedSquareOnlyByTheSwapRules)
{
    // A pharaoh exchanges with nothing. A pyramid or an anubis exchanges only with a scarab of its
    // own side. A scarab exchanges with a pyramid or an anubis of either side. No piece exchanges
    // with a sphynx or a pharaoh.
    struct { int mover, mover_side, target, target_side; bool allowed; } cases[] = {
        {PHARAOH, RED, SPHYNX, RED, false},   {PHARAOH, RED, PHARAOH, BLUE, false},
        {PHARAOH, RED, PYRAMID, RED, false},  {PHARAOH, RED, PYRAMID, BLUE, false},
        {PHARAOH, RED, SCARAB, RED, false},   {PHARAOH, RED, SCARAB, BLUE, false},
        {PHARAOH, RED, ANUBIS, RED, false},   {PHARAOH, RED, ANUBIS, BLUE, false},
        {PYRAMID, RED, SPHYNX, BLUE, false},  {PYRAMID, RED, PHARAOH, RED, false},
        {PYRAMID, RED, PYRAMID, RED, false},  {PYRAMID, RED, PYRAMID, BLUE, false},
        {PYRAMID, RED, SCARAB, RED, true},    {PYRAMID, RED, SCARAB, BLUE, false},
        {PYRAMID, RED, ANUBIS, RED, false},   {PYRAMID, RED, ANUBIS, BLUE, false},
        {PYRAMID, BLUE, SCARAB, BLUE, true},  {PYRAMID, BLUE, SCARAB, RED, false},
        {ANUBIS, RED, SCARAB, RED, true},     {ANUBIS, RED, SCARAB, BLUE, false},
        {ANUBIS, BLUE, SCARAB, BLUE, true},   {ANUBIS, BLUE, SCARAB, RED, false},
        {ANUBIS, RED, ANUBIS, RED, false},    {ANUBIS, RED, PYRAMID, BLUE, false},
        {ANUBIS, RED, PHARAOH, RED, false},   {ANUBIS, RED, SPHYNX, RED, false},
        {SCARAB, RED, PYRAMID, RED, true},    {SCARAB, RED, PYRAMID, BLUE, true},
        {SCARAB, RED, ANUBIS, RED, true},     {SCARAB, RED, ANUBIS, BLUE, true},
        {SCARAB, BLUE, PYRAMID, RED, true},   {SCARAB, BLUE, ANUBIS, RED, true},
        {SCARAB, RED, SCARAB, RED, false},    {SCARAB, RED, SCARAB, BLUE, false},
        {SCARAB, RED, PHARAOH, RED, false},   {SCARAB, RED, PHARAOH, BLUE, false},
        {SCARAB, RED, SPHYNX, RED, false},    {SCARAB, RED, SPHYNX, BLUE, false},
    };
    // The neighbour's offset for each step button.
    const int offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const auto &c : cases) {
        // Each pair is tried in all eight directions. From (4, 3) the neighbours lie in columns 3
        // to 5 and rows 2 to 4, clear of the edges and the barred squares, so only the exchange
        // rule can switch a step off. Button 5, for instance, puts the target on (3, 4).
        for (int b = 0; b < 8; b++) {
            empty_table();
            int i = place(7, c.mover, c.mover_side, UP, 4, 3);
            place(12, c.target, c.target_side, DOWN, 4 + offsets[b][0], 3 + offsets[b][1]);
            update_panel(i);
            // Start from the full set and remove at most the step onto the neighbour. Comparing
            // whole sets also proves that the neighbour affects no other button.
            std::set<int> want = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            if (!c.allowed)
                want.erase(b);
            EXPECT_EQ(buttons_on(), want) << "mover " << c.mover << "/" << c.mover_side << " target "
                                          << c.target << "/" << c.target_side << " button " << b;
        }
    }
}

// Each row: a lone piece of `side` on (x, y) and exactly the step buttons
// it gets (both turns are always on).
TEST(PanelRules, CornerSquaresAndTheFarColumnAreKeptClear)
{
    // For red on (8, 0), the upward steps leave the board and the rightward ones enter column 9,
    // so left, down-left and down remain. The bar on (1, 0) and (1, 7) does not hold for a red
    // piece coming from column 0: on (0, 1) it keeps its up-right step to (1, 0). Blue mirrors
    // this, with (8, 0) and (8, 7) open from column 9.
    struct { int side, x, y; std::set<int> steps; } cases[] = {
        // red may not enter column 9, (1, 0) or (1, 7)
        {RED, 8, 0, {B_L, B_DL, B_D}},
        {RED, 8, 4, {B_UL, B_U, B_L, B_DL, B_D}},
        {RED, 8, 7, {B_UL, B_U, B_L}},
        {RED, 2, 0, {B_R, B_DL, B_D, B_DR}},
        {RED, 2, 7, {B_UL, B_U, B_UR, B_R}},
        {RED, 2, 1, {B_U, B_UR, B_L, B_R, B_DL, B_D, B_DR}},
        {RED, 2, 6, {B_UL, B_U, B_UR, B_L, B_R, B_D, B_DR}},
        {RED, 1, 1, {B_UL, B_UR, B_L, B_R, B_DL, B_D, B_DR}},
        {RED, 1, 6, {B_UL, B_U, B_UR, B_L, B_R, B_DL, B_DR}},
        // ... but its own column and the squares from column 0 are open
        {RED, 0, 7, {B_U, B_UR, B_R}},
        {RED, 0, 1, {B_U, B_UR, B_R, B_D, B_DR}},
        {RED, 0, 6, {B_U, B_UR, B_R, B_D, B_DR}},
        {RED, 1, 4, {B_UL, B_U, B_UR, B_L, B_R, B_DL, B_D, B_DR}},
        {RED, 7, 0, {B_L, B_R, B_DL, B_D, B_DR}},
        {RED, 8, 1, {B_UL, B_U, B_L, B_DL, B_D}},
        // blue may not enter column 0, (8, 0) or (8, 7)
        {BLUE, 1, 0, {B_R, B_D, B_DR}},
        {BLUE, 1, 4, {B_U, B_UR, B_R, B_D, B_DR}},
        {BLUE, 1, 7, {B_U, B_UR, B_R}},
        {BLUE, 7, 0, {B_L, B_DL, B_D, B_DR}},
        {BLUE, 7, 7, {B_UL, B_U, B_UR, B_L}},
        {BLUE, 7, 1, {B_UL, B_U, B_L, B_R, B_DL, B_D, B_DR}},
        {BLUE, 7, 6, {B_UL, B_U, B_UR, B_L, B_R, B_DL, B_D}},
        {BLUE, 8, 1, {B_UL, B_UR, B_L, B_R, B_DL, B_D, B_DR}},
        {BLUE, 8, 6, {B_UL, B_U, B_UR, B_L, B_R, B_DL, B_DR}},
        {BLUE, 9, 0, {B_L, B_DL, B_D}},
        {BLUE, 9, 1, {B_UL, B_U, B_L, B_DL, B_D}},
        {BLUE, 9, 6, {B_UL, B_U, B_L, B_DL, B_D}},
        {BLUE, 8, 4, {B_UL, B_U, B_UR, B_L, B_R, B_DL, B_D, B_DR}},
        {BLUE, 2, 0, {B_L, B_R, B_DL, B_D, B_DR}},
        {BLUE, 1, 1, {B_U, B_UR, B_R, B_D, B_DR}},
    };
    for (const auto &c : cases) {
        // The barred squares depend on the side and not on the kind, so one row serves these four
        // kinds. The sphynx is left out because it never steps.
        for (int kind : {PYRAMID, SCARAB, ANUBIS, PHARAOH}) {
            empty_table();
            int i = place(5, kind, c.side, RIGHT, c.x, c.y);
            update_panel(i);
            std::set<int> want = c.steps;
            want.insert(B_CCW);
            want.insert(B_CW);
            EXPECT_EQ(buttons_on(), want) << "side " << c.side << " on (" << c.x << ", " << c.y
                                          << ") kind " << kind;
        }
    }
}

TEST(PanelRules, ForbiddenSquareOverridesASwap)
{
    // A red scarab in column 8 may not swap into column 9...
    empty_table();
    int i = place(2, SCARAB, RED, UP, 8, 4);
    place(20, PYRAMID, BLUE, UP, 9, 4);
    update_panel(i);
    // The scarab could exchange with this pyramid by the kind rules, so it is column 9 that
    // switches the button off.
    EXPECT_EQ(command_buttons[B_R].state, BUTTON_OFF);
    // ...but may swap a blue pyramid into column 0, since only the mover's
    // own target is tested.
    empty_table();
    i = place(2, SCARAB, RED, UP, 0, 4);
    place(20, PYRAMID, BLUE, UP, 1, 4);
    update_panel(i);
    // The exchange would put the blue pyramid on (0, 4), in a column that blue may not step into
    // by itself.
    EXPECT_EQ(command_buttons[B_R].state, BUTTON_ON);
    // A blue pyramid on (7, 0) may not swap with its scarab on (8, 0).
    empty_table();
    i = place(20, PYRAMID, BLUE, UP, 7, 0);
    place(18, SCARAB, BLUE, UP, 8, 0);
    update_panel(i);
    // Exchanging with its own scarab is allowed to a pyramid elsewhere, so the bar on (8, 0) has
    // to be tested as well as the kinds.
    EXPECT_EQ(command_buttons[B_R].state, BUTTON_OFF);
}

TEST(PanelRules, NothingStepsOntoASphynx)
{
    empty_table();
    place(0, SPHYNX, RED, DOWN, 0, 0);
    // Red may enter column 0, so the step up to (0, 0) is refused only because the sphynx stands
    // there.
    int scarab = place(5, SCARAB, RED, UP, 0, 1);
    update_panel(scarab);
    EXPECT_EQ(command_buttons[B_U].state, BUTTON_OFF);
    int blue = place(18, SCARAB, BLUE, UP, 1, 1);
    update_panel(blue);
    EXPECT_EQ(command_buttons[B_UL].state, BUTTON_OFF);
    // Squares where no corner rule applies, so only the sphynx stops the step.
    empty_table();
    place(0, SPHYNX, RED, DOWN, 0, 0);
    int red = place(5, SCARAB, RED, UP, 1, 1);
    update_panel(red);
    EXPECT_EQ(command_buttons[B_UL].state, BUTTON_OFF);
    // The step left to (0, 1) stays on, which shows that column 0 is open to red and that the
    // sphynx blocks only its own square.
    EXPECT_EQ(command_buttons[B_L].state, BUTTON_ON);
    place(13, SPHYNX, BLUE, UP, 9, 7);
    blue = place(18, SCARAB, BLUE, UP, 8, 6);
    update_panel(blue);
    // Blue's mirror case: down-right from (8, 6) is the sphynx on (9, 7), while right is the empty
    // (9, 6), which blue may enter.
    EXPECT_EQ(command_buttons[B_DR].state, BUTTON_OFF);
    EXPECT_EQ(command_buttons[B_R].state, BUTTON_ON);
}

TEST(PanelRules, RedPyramidInTheBottomCornerMayStepUpOrRight)
{
    empty_table();
    int i = place(4, PYRAMID, RED, UP, 0, 7);
    update_panel(i);
    // Right leads to (1, 7), which is barred to red from other columns but open from column 0. The
    // steps to the left and downwards would leave the board.
    EXPECT_EQ(buttons_on(), (std::set<int>{B_U, B_UR, B_R, B_CCW, B_CW}));
}
