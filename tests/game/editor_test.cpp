// The board editor as a player works it, by touches and keys: a board built
// from the two sphynxes, its problems shown and mended, saved under a name
// typed on the grid and played; the list of boards with the player's own
// and their problems; and nothing of it seen while the option is off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/layout_check.h"
#include "core/player_board.h"
#include "files/player_boards.h"
#include "game/board_list.h"
#include "game/editor.h"
#include "game/played_board.h"
#include "harness.h"
#include "screen/editor_view.h"
#include "screen/run_screen.h"

namespace {

// A touch in the middle of square (c, r) of the board.
SDL_Event on_square(int c, int r)
{
    return touch(30 * c + 25, 30 * r + 15);
}

// A touch in the middle of a button of the editor's tables.
SDL_Event on_button(const editor_button &b)
{
    return touch((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// A touch on the palette's cell that holds the first piece off the board
// of this kind and side; a failure when there is none.
SDL_Event on_palette(int kind, int side)
{
    int off[PALETTE_CELLS], n = palette_pieces(editor.board, off);
    for (int c = 0; c < n; c++) {
        const piece_record &p = editor.board.pieces[off[c]];
        if (p.kind == kind && p.side == side)
            return touch(PALETTE_LEFT + 30 * (c % PALETTE_COLUMNS) + 15,
                         PALETTE_TOP + 30 * (c / PALETTE_COLUMNS) + 15);
    }
    ADD_FAILURE() << "no such piece in the palette";
    return touch(0, 0);
}

// Hands the editor one event as its screen does; returns how it ends.
int give(const SDL_Event &e)
{
    return editor_handle(classify_input(&e));
}

// The entry standing on a square of the editor's board, -1 for none.
int editor_piece_on(int x, int y)
{
    for (int i = 0; i < NUM_PIECES; i++)
        if (editor.board.pieces[i].x == x && editor.board.pieces[i].y == y)
            return i;
    return -1;
}

struct Editor : testing::Test, scratch_home {
    Editor() : scratch_home("editor") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        editor = editor_state{};
        editor_start_empty();
        editor.from = EDITOR_FROM_TITLE;
    }
    void TearDown() override
    {
        scripted = false;
        fresh_program();
    }
    // Places a piece from the palette on an empty square by touch: the
    // square opens the page, the palette's piece lands there.
    void place_by_touch(int kind, int side, int c, int r)
    {
        ASSERT_EQ(editor.view, EDITOR_ON_BOARD);
        give(on_square(c, r));
        ASSERT_EQ(editor.view, EDITOR_ON_PAGE);
        give(on_palette(kind, side));
        ASSERT_EQ(editor.view, EDITOR_ON_BOARD);
        int there = editor_piece_on(c, r);
        ASSERT_GE(there, 0);
        EXPECT_EQ(editor.board.pieces[there].kind, kind);
    }
    std::string board_file(const char *name)
    {
        char path[4096];
        EXPECT_EQ(player_board_path(path, sizeof path, name), 0);
        return path;
    }
};

TEST_F(Editor, TheEmptyBoardHoldsTheSphynxesAloneAndSaysWhatIsMissing)
{
    int on_board = 0;
    for (const piece_record &p : editor.board.pieces)
        if (p.x >= 0) {
            on_board++;
            EXPECT_EQ(p.kind, SPHYNX);
        }
    EXPECT_EQ(on_board, 2);
    EXPECT_TRUE(editor.serious);
    EXPECT_STREQ(editor.line, "red has no pharaoh on the board");
    int off[PALETTE_CELLS];
    EXPECT_EQ(palette_pieces(editor.board, off), 24);
}

TEST_F(Editor, ABoardBuiltByTouchAloneIsCheckedAfterEveryChangeAndMended)
{
    place_by_touch(PHARAOH, RED, 4, 2);
    EXPECT_STREQ(editor.line, "blue has no pharaoh on the board");
    place_by_touch(PHARAOH, BLUE, 5, 5);
    EXPECT_FALSE(editor.serious) << editor.line;
    place_by_touch(PYRAMID, BLUE, 6, 3);
    // The blue sphynx turned round by touches on its square: two of its
    // four facings point off the board, and say so with its square marked.
    give(on_square(9, 7));
    int off_board = 0;
    for (int t = 0; t < 4; t++) {
        give(on_square(9, 7));
        if (editor.serious) {
            off_board++;
            EXPECT_STREQ(editor.line, "blue's sphynx faces off the board");
            EXPECT_EQ(editor.mark_x, 9);
            EXPECT_EQ(editor.mark_y, 7);
        }
    }
    EXPECT_EQ(off_board, 2);
    EXPECT_FALSE(editor.serious) << "four turns bring it back: " << editor.line;
    // A piece picked up and put on another square; then taken off.
    int pyramid = editor_piece_on(6, 3);
    give(on_square(6, 3));
    give(on_square(2, 6));
    EXPECT_EQ(editor_piece_on(2, 6), pyramid);
    EXPECT_EQ(editor_piece_on(6, 3), -1);
    give(on_square(2, 6));  // in hand: the touch turns it
    give(touch(315, 15));
    ASSERT_EQ(editor.view, EDITOR_ON_PAGE);
    give(on_button(editor_buttons[EDIT_TAKE_OFF]));
    EXPECT_EQ(editor.board.pieces[pyramid].x, -1);
}

TEST_F(Editor, ABoardWithASeriousProblemIsKeptAsADraftButNeitherSavedNorPlayed)
{
    place_by_touch(PHARAOH, RED, 4, 2);
    place_by_touch(PHARAOH, BLUE, 5, 5);
    // A red anubis made a pharaoh with the kind key (anubis, sphynx,
    // pharaoh): two red pharaohs, the square of the later one in the
    // table marked.
    place_by_touch(ANUBIS, RED, 2, 3);
    give(on_square(2, 3));
    give(key(SDLK_k));
    give(key(SDLK_k));
    EXPECT_STREQ(editor.line, "two red pharaohs");
    int marked = editor_piece_on(editor.mark_x, editor.mark_y);
    ASSERT_GE(marked, 0);
    EXPECT_EQ(editor.board.pieces[marked].kind, PHARAOH);
    EXPECT_EQ(editor.board.pieces[marked].side, RED);
    give(key(SDLK_ESCAPE));
    ASSERT_EQ(editor.view, EDITOR_ON_PAGE);
    give(on_button(editor_buttons[EDIT_SAVE]));
    EXPECT_EQ(editor.view, EDITOR_ON_PAGE);
    EXPECT_STREQ(editor.line, "cannot be saved: two red pharaohs");
    EXPECT_EQ(give(on_button(editor_buttons[EDIT_TWO_PLAYERS])), -1);
    EXPECT_STREQ(editor.line, "cannot be played: two red pharaohs");
    char names[4][BOARD_NAME_MAX + 1];
    EXPECT_EQ(list_player_boards(names, 4), 0);
    // The same by touch alone on the page: KIND makes the pharaoh in hand a
    // pyramid and four more bring it round (scarab, anubis, sphynx,
    // pharaoh); COLOUR changes its side, and again back.
    int second = editor_piece_on(2, 3);
    ASSERT_EQ(editor.held, second);
    give(on_button(editor_buttons[EDIT_KIND]));
    EXPECT_EQ(editor.board.pieces[second].kind, PYRAMID);
    give(on_button(editor_buttons[EDIT_COLOUR]));
    EXPECT_EQ(editor.board.pieces[second].side, BLUE);
    give(on_button(editor_buttons[EDIT_COLOUR]));
    for (int k = 0; k < 4; k++)
        give(on_button(editor_buttons[EDIT_KIND]));
    EXPECT_EQ(editor.board.pieces[second].kind, PHARAOH) << "the kinds come round";
    EXPECT_STREQ(editor.line, "two red pharaohs");
    // Left and opened again, the draft is still there.
    EXPECT_EQ(give(on_button(editor_buttons[EDIT_LEAVE])), EDITOR_LEFT);
    EXPECT_TRUE(editor.has_draft);
}

TEST_F(Editor, ANameTypedOnTheGridSavesABoardTheCheckerPasses)
{
    place_by_touch(PHARAOH, RED, 4, 2);
    place_by_touch(PHARAOH, BLUE, 5, 5);
    give(touch(315, 15));
    give(on_button(editor_buttons[EDIT_SIDE]));
    EXPECT_EQ(editor.board.turn, RED);
    give(on_button(editor_buttons[EDIT_SAVE]));
    ASSERT_EQ(editor.view, EDITOR_ON_NAME);
    // "ab" by touch, "3" by key, one letter taken back.
    for (int cell : {0, 1})
        give(touch(NAME_GRID_LEFT + NAME_CELL_W * cell + 10, NAME_GRID_TOP + 10));
    give(key(SDLK_3));
    give(key(SDLK_x));
    give(on_button(name_buttons[NAME_DELETE]));
    EXPECT_STREQ(editor.typed, "ab3");
    give(on_button(name_buttons[NAME_SAVE]));
    EXPECT_EQ(editor.view, EDITOR_ON_PAGE);
    EXPECT_STREQ(editor.line, "saved as ab3");
    player_board back;
    ASSERT_EQ(read_player_board(board_file("ab3").c_str(), &back), 0);
    EXPECT_EQ(back.start.turn, RED);
    FILE *devnull = fopen("/dev/null", "w");
    EXPECT_EQ(check_layout(board_file("ab3").c_str(), devnull), 0);
    fclose(devnull);
    // An empty name takes the first automatic one; a taken name is replaced
    // only on a second SAVE.
    give(on_button(editor_buttons[EDIT_SAVE]));
    while (editor.typed[0])
        give(on_button(name_buttons[NAME_DELETE]));
    give(on_button(name_buttons[NAME_SAVE]));
    EXPECT_STREQ(editor.line, "saved as board-01");
    editor.name[0] = '\0';
    give(on_button(editor_buttons[EDIT_SAVE]));
    for (const char *k = "ab3"; *k; k++)
        editor_name_char(*k);
    give(on_button(name_buttons[NAME_SAVE]));
    EXPECT_EQ(editor.view, EDITOR_ON_NAME);
    EXPECT_STREQ(editor.line, "ab3 is taken: SAVE again replaces it");
    give(on_button(name_buttons[NAME_SAVE]));
    EXPECT_STREQ(editor.line, "saved as ab3");
}

TEST_F(Editor, KeysAndTheStickWorkTheBoardAndThePage)
{
    // Cursor to (4, 2), the last step by the stick, and confirm: the page
    // for that square; the arrows take the focus to a red pharaoh's cell,
    // Return puts it there.
    for (SDL_Event e : {key(SDLK_RIGHT), key(SDLK_RIGHT), key(SDLK_RIGHT), axis(0, 20000),
                        axis(0, 0), key(SDLK_DOWN), axis(1, 30000), axis(1, 25000), axis(1, 0),
                        button(0)})
        give(e);
    EXPECT_EQ(editor.cursor_x, 4);
    EXPECT_EQ(editor.cursor_y, 2) << "a push held counts once";
    ASSERT_EQ(editor.view, EDITOR_ON_PAGE);
    int off[PALETTE_CELLS], n = palette_pieces(editor.board, off), want = -1;
    for (int c = 0; c < n && want < 0; c++)
        if (editor.board.pieces[off[c]].kind == PHARAOH && editor.board.pieces[off[c]].side == RED)
            want = c;
    ASSERT_GE(want, 0);
    for (int c = 0; c < want % PALETTE_COLUMNS; c++)
        give(key(SDLK_RIGHT));
    for (int r = 0; r < want / PALETTE_COLUMNS; r++)
        give(axis(1, 20000)), give(axis(1, 0));
    EXPECT_EQ(editor.focus, want);
    give(key(SDLK_RETURN));
    int there = editor_piece_on(4, 2);
    ASSERT_GE(there, 0);
    EXPECT_EQ(editor.board.pieces[there].kind, PHARAOH);
    // The turn keys turn the piece under the cursor; x takes it off.
    int facing = editor.board.pieces[there].facing;
    give(key(SDLK_r));
    EXPECT_EQ(editor.board.pieces[there].facing, (facing + 1) % 4);
    give(button(4));
    EXPECT_EQ(editor.board.pieces[there].facing, facing);
    give(key(SDLK_x));
    EXPECT_EQ(editor.board.pieces[there].x, -1);
    // Back (Escape) opens the page; again, the board.
    give(key(SDLK_ESCAPE));
    EXPECT_EQ(editor.view, EDITOR_ON_PAGE);
    give(key(SDLK_ESCAPE));
    EXPECT_EQ(editor.view, EDITOR_ON_BOARD);
}

TEST_F(Editor, AQuitComesBackAsTheScreensAnswerAndTheLineIsDrawn)
{
    const struct {
        SDL_Event quit;
        int answer;
    } quits[] = {{quit(), SCREEN_QUIT_WINDOW}, {key(SDLK_c, KMOD_LCTRL), SCREEN_QUIT_KEYS}};
    for (const auto &q : quits) {
        set_script({on_square(4, 4), touch(315, 15), q.quit});
        EXPECT_EQ(run_editor(screen, EDITOR_FROM_TITLE), q.answer);
        set_script({q.quit});
        EXPECT_EQ(editor_from_title(screen), q.answer) << "the title ends on it";
        scripted = false;
        EXPECT_EQ(waiting(), 0) << "nothing is put back in the queue";
    }
    // The board view: red's missing pharaoh on a black line at the bottom.
    editor.view = EDITOR_ON_BOARD;
    set_script({quit()});
    run_editor(screen, EDITOR_FROM_TITLE);
    scripted = false;
    drain();
    EXPECT_EQ(at(2, 232), SDL_MapRGB(screen->format, 0, 0, 0));
    int lit = 0;
    for (int x = 0; x < 200; x++)
        lit += at(x, 233) != SDL_MapRGB(screen->format, 0, 0, 0);
    EXPECT_GT(lit, 20) << "no words on the line";
}

TEST_F(Editor, PlayingTheBoardPutsItOnTheTableAndPlayAgainStartsItOver)
{
    place_by_touch(PHARAOH, RED, 4, 2);
    place_by_touch(PHARAOH, BLUE, 5, 5);
    give(touch(315, 15));
    int end = give(on_button(editor_buttons[EDIT_ONE_PLAYER]));
    ASSERT_EQ(end, EDITOR_PLAY_ONE);
    play_own_board(editor.board, editor.layout, "mine");
    EXPECT_EQ(memcmp(game_pieces, editor.board.pieces, sizeof game_pieces), 0);
    game_pieces[5].x = game_pieces[5].y = -1;  // the game goes on ...
    player_turn = RED;
    reload_layout();  // ... and "Play again?" starts the board over
    EXPECT_EQ(memcmp(game_pieces, editor.board.pieces, sizeof game_pieces), 0);
    EXPECT_EQ(player_turn, BLUE);
    // Back on a built-in board, the file is read again.
    forget_own_board();
    layout_type = CLASSIC;
    reload_layout();
    EXPECT_EQ(game_pieces[0].kind, SPHYNX);
    EXPECT_GE(game_pieces[5].x, 0);
}

TEST_F(Editor, EditInPlayLeavesTheGameAsItWas)
{
    quiet_position();
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    set_script({on_square(4, 4), on_square(1, 1), touch(315, 15),
                on_button(editor_buttons[EDIT_LEAVE])});
    EXPECT_EQ(editor_in_play(screen), 0);
    scripted = false;
    EXPECT_EQ(editor.board.pieces[BLUE_PYRAMID_AT].x, 1) << "the what-if was made";
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
    EXPECT_EQ(player_turn, BLUE);
}

TEST_F(Editor, MoreBoardsListsThePlayersBoardsWithTheirProblems)
{
    place_by_touch(PHARAOH, RED, 4, 2);
    place_by_touch(PHARAOH, BLUE, 5, 5);
    ASSERT_EQ(save_player_board("good", editor.board, CLASSIC), 0);
    std::string text = text_of_file(board_file("good"));
    std::string stacked = text, third = text;
    stacked.replace(stacked.find("P B"), 9, "P B U 4 2");
    third.replace(third.find("P B"), 9, "S B U 3 3");
    write_text_file(board_file("stacked"), stacked);
    write_text_file(board_file("third"), third);
    write_text_file(board_file("zz"), text);
    ASSERT_EQ(load_board_list(), 7);
    // The built-in three, then good, stacked, third and zz by name: six a
    // page, so zz opens the second.
    EXPECT_EQ(board_list_start(4), 0) << "a stacked square is started";
    EXPECT_EQ(board_list_start(5), 0) << "a third sphynx is started";
    auto cell = [](int c) {
        return touch(BOARD_LIST_LEFT + BOARD_LIST_CELL_W * (c % 3) + 40,
                     BOARD_LIST_TOP + BOARD_LIST_CELL_H * (c / 3) + 30);
    };
    int page = 0, focus = 0;
    const struct {
        SDL_Event tap;
        int result, page;
    } taps[] = {
        {cell(2), 2, 0},   // hyperspace
        {cell(4), -1, 0},  // stacked: offered, not started
        {cell(5), -1, 0},  // third sphynx
        {on_button(list_buttons[LIST_NEXT]), -1, 1},
        {cell(0), 6, 1},   // zz
        {cell(1), -1, 1},  // nothing there
        {on_button(list_buttons[LIST_NEXT]), -1, 0},
        {cell(3), 3, 0},   // good
        {on_button(list_buttons[LIST_BACK]), -2, 0},
    };
    for (const auto &t : taps) {
        EXPECT_EQ(board_list_handle(t.tap, &page, &focus), t.result)
            << t.tap.button.x << "," << t.tap.button.y;
        EXPECT_EQ(page, t.page);
    }
    ASSERT_EQ(board_list_start(3), 1);
    EXPECT_TRUE(played_board.own);
    EXPECT_STREQ(played_board.name, "good");
    EXPECT_EQ(memcmp(game_pieces, editor.board.pieces, sizeof game_pieces), 0);
}

TEST_F(Editor, WithTheOptionOffAndNoBoardsNothingIsOffered)
{
    offer_editor();
    offer_more_boards();
    EXPECT_EQ(title_buttons[TITLE_EDIT].press, nullptr);
    EXPECT_EQ(more_boards_button.press, nullptr);
    set_option(OPTION_BOARD_EDITOR, 1);
    offer_editor();
    offer_more_boards();
    EXPECT_NE(title_buttons[TITLE_EDIT].press, nullptr);
    EXPECT_NE(more_boards_button.press, nullptr);
    // A board copied into the folder brings MORE BOARDS with the option off.
    set_option(OPTION_BOARD_EDITOR, 0);
    place_by_touch(PHARAOH, RED, 4, 2);
    place_by_touch(PHARAOH, BLUE, 5, 5);
    ASSERT_EQ(save_player_board("copied", editor.board, CLASSIC), 0);
    offer_editor();
    offer_more_boards();
    EXPECT_EQ(title_buttons[TITLE_EDIT].press, nullptr);
    EXPECT_NE(more_boards_button.press, nullptr);
    more_boards_button.press = NULL;
}

}  // namespace
