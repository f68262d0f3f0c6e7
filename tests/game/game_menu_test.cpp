// The menu in play and the ends of a game it brings: every entry of the box,
// resigning, the draw on a third repetition, and the ways back to the title
// instead of out of the program. With the option off, none of it exists.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/layout.h"
#include "core/state.h"
#include "game/actions.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/game_end.h"
#include "game/game_menu.h"
#include "game/globals.h"
#include "game/history.h"
#include "game/loop.h"
#include "game/move_list.h"
#include "game/options.h"
#include "game/records.h"
#include "game/startup.h"
#include "harness.h"
#include "core/placing.h"
#include "rules/laser.h"
#include "rules/panel.h"
#include "rules/record_text.h"
#include "screen/assets.h"
#include "screen/editor_view.h"
#include "screen/game_menu_view.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/text_page.h"
#include "screen/title.h"
#include "script.h"
#include "search/globals.h"

namespace {

const SDL_Event ESCAPE = key(SDLK_ESCAPE), RETURN = key(SDLK_RETURN),
                DOWN_KEY = key(SDLK_DOWN);
// The pop-up's words on a 320x240 screen with its 300x200 box.
const SDL_Event OKAY = touch(245, 190), CANCEL = touch(150, 190);
// The title's two-player button, then the layout choice's classic board.
const SDL_Event TWO_PLAYERS = touch(150, 197), CLASSIC_BOARD = touch(150, 127);

// The centre of a menu entry, as a touch.
SDL_Event touch_entry(int entry)
{
    return touch((GAME_MENU_LEFT + GAME_MENU_RIGHT) / 2,
                       game_menu_entry_top(entry) + GAME_MENU_ENTRY_HEIGHT / 2);
}

// The keys that open the menu and choose an entry: Escape, Down to it, Return.
std::vector<SDL_Event> keys_for(int entry)
{
    std::vector<SDL_Event> keys = {ESCAPE};
    for (int i = 0; i < entry; i++)
        keys.push_back(DOWN_KEY);
    keys.push_back(RETURN);
    return keys;
}

// The classic layout as its file holds it.
struct loaded_layout {
    piece_record pieces[NUM_PIECES];
    int32_t type, turn, phase;
};
loaded_layout classic()
{
    loaded_layout l = {};
    EXPECT_EQ(load_layout(CLASSIC_LAYOUT_FILE, l.pieces, &l.type, &l.turn, &l.phase), 0);
    return l;
}
bool is_fresh_classic()
{
    loaded_layout l = classic();
    return memcmp(l.pieces, game_pieces, sizeof l.pieces) == 0 && player_turn == l.turn &&
           layout_type == CLASSIC;
}

struct GameMenu : ::testing::Test, scratch_home {
    GameMenu() : scratch_home("menu") {}
    void SetUp() override
    {
        ensure_game_screen();
        fresh_program();
        play_options.value[OPTION_GAME_MENU] = 1;
        place_quiet();
        begin_new_game();
    }
    void TearDown() override
    {
        end_script();
        fresh_program();
    }
    // Hands the first event to the loop's own handling, with the winner
    // check after it as the loop does; the screens it opens take the rest.
    // Returns the handling's result, -1 when the winner check ended play.
    int play(const std::vector<SDL_Event> &events)
    {
        script_events(std::vector<SDL_Event>(events.begin() + 1, events.end()));
        int result = handle_event(&events[0]);
        return winner_check() ? -1 : result;
    }
    // Selects the piece on (fc, fr) and steps it to (tc, tr), as a player
    // does with the cursor and Return.
    void step(int fc, int fr, int tc, int tr)
    {
        cursor[0] = fc;
        cursor[1] = fr;
        handle_event(&RETURN);
        cursor[0] = tc;
        cursor[1] = tr;
        handle_event(&RETURN);
    }
};

TEST_F(GameMenu, WithTheOptionOffEscapeAndTheStripDoNothing)
{
    play_options.value[OPTION_GAME_MENU] = 0;
    play_options.value[OPTION_TOUCH_PLAY] = 1;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    // An empty script: a box waiting for an answer would end the program.
    script_events({});
    EXPECT_EQ(handle_event(&ESCAPE), LOOP_GO_ON);
    SDL_Event strip = touch(314, 10);
    EXPECT_EQ(handle_event(&strip), LOOP_GO_ON);
    EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0);
    EXPECT_EQ(game_result(), -1);
}

TEST_F(GameMenu, ContinueHelpAndOptionsComeBackToTheSameGame)
{
    step(4, 4, 5, 4);  // blue's pyramid one to the right; red to move
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    struct {
        const char *what;
        std::vector<SDL_Event> events;
    } cases[] = {
        {"Continue", keys_for(GAME_MENU_CONTINUE)},
        {"Escape in the box", {ESCAPE, ESCAPE}},
        {"a touch off the box", {ESCAPE, touch(20, 20)}},
        // Help: Escape leaves its pages.
        {"Help", {ESCAPE, touch_entry(GAME_MENU_HELP), ESCAPE}},
        // Options: Return turns the first row (undo, under PLAY) on, Escape leaves.
        {"Options", {ESCAPE, touch_entry(GAME_MENU_OPTIONS), RETURN, ESCAPE}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(play(c.events), LOOP_GO_ON) << c.what;
        EXPECT_EQ(script_left(), 0u) << c.what;
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << c.what;
        EXPECT_EQ(player_turn, RED) << c.what;
        EXPECT_EQ(turn_log.history_count, 1) << c.what << ": the game was not the same one";
    }
    EXPECT_EQ(play_options.value[OPTION_UNDO], 1) << "the options screen was not the real one";
}

TEST_F(GameMenu, TheMovesSoFarAndEditBoardComeAfterTheSixEntriesWhenTheirOptionsAreOn)
{
    step(4, 4, 5, 4);
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    // The page as it shows this game's one move, drawn apart: its print is
    // what a flip of the page shows.
    static char line[1][MOVE_LINE];
    ASSERT_EQ(moves_so_far(line, 1), 1);
    const char *shown[] = {line[0]};
    SDL_Surface *apart = SDL_CreateRGBSurface(0, 320, 240, 16, screen->format->Rmask,
                                              screen->format->Gmask, screen->format->Bmask, 0);
    draw_text_page(apart, "MOVES SO FAR", shown, 1);
    uint64_t page = flip_prints.back();
    SDL_FreeSurface(apart);
    // The editor's page (the key right of its board), then its way out.
    SDL_Event leave_editor = touch((editor_buttons[EDIT_LEAVE].left + editor_buttons[EDIT_LEAVE].right) / 2,
                                   (editor_buttons[EDIT_LEAVE].top + editor_buttons[EDIT_LEAVE].bottom) / 2);
    const struct {
        const char *what;
        int edit, moves;
        std::vector<SDL_Event> events;
        bool page_shown;
    } cases[] = {
        // Without the options the box ends under its six entries: a touch
        // below them is off the box, which is Continue.
        {"no options, a touch under Options", 0, 0, {ESCAPE, touch_entry(6)}, false},
        {"no options, Down past Options", 0, 0, keys_for(6), false},
        {"moves by touch", 0, 1, {ESCAPE, touch_entry(6), ESCAPE}, true},
        {"moves by keys", 0, 1, {ESCAPE, DOWN_KEY, DOWN_KEY, DOWN_KEY, DOWN_KEY, DOWN_KEY, DOWN_KEY,
                                 RETURN, ESCAPE}, true},
        {"moves after Edit board", 1, 1, {ESCAPE, touch_entry(7), ESCAPE}, true},
        {"Edit board by keys", 1, 1, {ESCAPE, DOWN_KEY, DOWN_KEY, DOWN_KEY, DOWN_KEY, DOWN_KEY,
                                      DOWN_KEY, RETURN, touch(315, 15), leave_editor}, false},
    };
    for (const auto &c : cases) {
        menu_setup.game_menu_edit_shown = c.edit;
        menu_setup.game_menu_moves_shown = c.moves;
        size_t from = flip_prints.size();
        EXPECT_EQ(play(c.events), LOOP_GO_ON) << c.what;
        EXPECT_EQ(script_left(), 0u) << c.what;
        bool seen = false;
        for (size_t i = from; i < flip_prints.size(); i++)
            seen = seen || flip_prints[i] == page;
        EXPECT_EQ(seen, c.page_shown) << c.what;
        EXPECT_EQ(memcmp(before, game_pieces, sizeof before), 0) << c.what;
        EXPECT_EQ(turn_log.history_count, 1) << c.what;
        end_script();
    }
    // With every entry the options add the box still fits the screen, each
    // entry on a row of its own in their order, Save as last.
    for (int shown = 0; shown < 8; shown++) {
        menu_setup.game_menu_edit_shown = shown & 1;
        menu_setup.game_menu_moves_shown = (shown >> 1) & 1;
        offer_save_as_entry((shown >> 2) & 1);
        int n = game_menu_entries();
        EXPECT_EQ(n, GAME_MENU_ENTRIES + (shown & 1) + ((shown >> 1) & 1) + ((shown >> 2) & 1));
        EXPECT_GE(game_menu_top(), 0) << shown;
        EXPECT_LT(game_menu_bottom(), 240) << shown;
        EXPECT_EQ(game_menu_top(), n <= 8 ? GAME_MENU_TOP : GAME_MENU_TOP - 20) << "the box moved";
        for (int row = 0; row < n; row++)
            EXPECT_EQ(game_menu_hit((GAME_MENU_LEFT + GAME_MENU_RIGHT) / 2,
                                    game_menu_entry_top(row) + GAME_MENU_ENTRY_HEIGHT / 2),
                      game_menu_entry_at(row)) << shown << " row " << row;
        if (shown & 4) {
            EXPECT_EQ(game_menu_entry_at(n - 1), GAME_MENU_SAVE_AS) << shown;
        }
        if (shown & 2) {
            EXPECT_EQ(game_menu_entry_at(GAME_MENU_ENTRIES + (shown & 1)), GAME_MENU_MOVES) << shown;
        }
    }
    offer_save_as_entry(0);
}

TEST_F(GameMenu, RestartReadsTheBoardAgainWithNothingToTakeBack)
{
    step(4, 4, 5, 4);
    cursor[0] = 2;
    cursor[1] = 2;
    handle_event(&RETURN);  // red's pyramid selected
    ASSERT_NE(selected_piece, -1);
    EXPECT_EQ(play(keys_for(GAME_MENU_RESTART)), LOOP_GO_ON);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_TRUE(is_fresh_classic());
    EXPECT_EQ(turn_log.history_count, 0);
    EXPECT_EQ(selected_piece, -1);
}

TEST_F(GameMenu, ChangeBoardGoesBackToTheTitleAndLeavingItEndsPlay)
{
    single_player = 1;
    // The title again: two players this time, the classic board.
    std::vector<SDL_Event> events = keys_for(GAME_MENU_CHANGE_BOARD);
    events.push_back(TWO_PLAYERS);
    events.push_back(CLASSIC_BOARD);
    EXPECT_EQ(play(events), LOOP_GO_ON);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_TRUE(is_fresh_classic());
    EXPECT_EQ(single_player, 0);

    // Closing the window on the title instead ends the loop after this event.
    place_quiet();
    script_events({DOWN_KEY, DOWN_KEY, RETURN, quit()});
    EXPECT_EQ(handle_event(&ESCAPE), LOOP_LEAVE);
    EXPECT_EQ(script_left(), 0u);
}

TEST_F(GameMenu, WithConfirmOnResignRestartAndChangeBoardAskSureOnce)
{
    play_options.value[OPTION_CONFIRM] = 1;
    // Each answer in turn: by touch on No or Yes, by n, Escape or y.
    const struct {
        SDL_Event answer;
        bool yes;
    } answers[] = {{CANCEL, false}, {OKAY, true}, {key(SDLK_n), false}, {ESCAPE, false},
                   {key(SDLK_y), true}};
    for (const auto &a : answers) {
        place_quiet();
        begin_new_game();
        std::vector<SDL_Event> events = keys_for(GAME_MENU_RESIGN);
        events.push_back(a.answer);
        script_events(std::vector<SDL_Event>(events.begin() + 1, events.end()));
        EXPECT_EQ(handle_event(&events[0]), LOOP_GO_ON);
        EXPECT_EQ(script_left(), 0u) << "more than one question, or none";
        EXPECT_EQ(game_result(), a.yes ? RED : -1) << "yes=" << a.yes;
        end_script();
    }
    // Return with the menu keys' ring where it starts answers No.
    place_quiet();
    begin_new_game();
    std::vector<SDL_Event> events = keys_for(GAME_MENU_RESIGN);
    events.push_back(RETURN);
    menu_setup.menu_keys_on = 1;
    EXPECT_EQ(play(events), LOOP_GO_ON);
    menu_setup.menu_keys_on = 0;
    EXPECT_EQ(game_result(), -1) << "the ring started on Yes";
    // Restart, answered No then Yes.
    step(4, 4, 5, 4);
    events = keys_for(GAME_MENU_RESTART);
    events.push_back(CANCEL);
    EXPECT_EQ(play(events), LOOP_GO_ON);
    EXPECT_FALSE(is_fresh_classic());
    events.back() = OKAY;
    EXPECT_EQ(play(events), LOOP_GO_ON);
    EXPECT_TRUE(is_fresh_classic());
    // Change board, answered No: the game stays on the board.
    place_quiet();
    begin_new_game();
    events = keys_for(GAME_MENU_CHANGE_BOARD);
    events.push_back(CANCEL);
    EXPECT_EQ(play(events), LOOP_GO_ON);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_EQ(game_pieces[BLUE_PYRAMID_AT].x, 4) << "the title came up";
    // Continue asks nothing.
    EXPECT_EQ(play(keys_for(GAME_MENU_CONTINUE)), LOOP_GO_ON);
    EXPECT_EQ(script_left(), 0u);
}

unsigned fixed_seed()
{
    return 99u;
}

TEST_F(GameMenu, RestartLetsTheComputerOpenWhenItPlaysTheSideThatMovesFirst)
{
    // The player takes red, so the computer plays blue, which moves first
    // on the classic board: it opens the game, and opens it again after
    // Restart rather than leaving the player before a board nobody moves on.
    search_seed_source = fixed_seed;
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn, &game_phase), 0);
    single_player = 1;
    seats.computer_side = BLUE;
    begin_new_game();
    ASSERT_EQ(player_turn, BLUE);
    computer_turn();
    piece_record opened[NUM_PIECES];
    memcpy(opened, game_pieces, sizeof opened);
    ASSERT_EQ(player_turn, RED);
    EXPECT_EQ(play(keys_for(GAME_MENU_RESTART)), LOOP_GO_ON);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_EQ(player_turn, RED) << "the computer did not open the restarted game";
    EXPECT_EQ(memcmp(opened, game_pieces, sizeof opened), 0);
    EXPECT_EQ(turn_log.history_count, 1);
}

TEST_F(GameMenu, ResignIsALossForTheSideToMoveWithTheWinnerBox)
{
    for (int side : {BLUE, RED}) {
        place_quiet();
        player_turn = side;
        begin_new_game();
        // Resign by a touch on its entry; the winner box, then Play again.
        script_events({touch_entry(GAME_MENU_RESIGN)});
        EXPECT_EQ(handle_event(&ESCAPE), LOOP_GO_ON);
        EXPECT_EQ(game_result(), side == BLUE ? RED : BLUE);
        EXPECT_NE(game_pieces[side == BLUE ? BLUE_PHARAOH_AT : RED_PHARAOH_AT].x, -1)
            << "resigning takes no piece";
        script_events({OKAY, OKAY});
        EXPECT_EQ(winner_check(), 0);
        EXPECT_EQ(script_left(), 0u) << "the winner box and Play again? were not both shown";
        EXPECT_TRUE(is_fresh_classic());
        EXPECT_EQ(game_result(), -1);
    }
}

TEST_F(GameMenu, ClosingTheWindowInTheBoxEndsTheLoopNext)
{
    // The quit comes back from the event that opened the box, not as an
    // event put back in the queue; the loop ends on it after this event.
    const struct {
        SDL_Event event;
        int answer;
    } quits[] = {{quit(), LOOP_QUIT_WINDOW}, {key(SDLK_c, KMOD_LCTRL), LOOP_QUIT_KEYS}};
    for (const auto &q : quits) {
        script_events({q.event});
        EXPECT_EQ(handle_event(&ESCAPE), q.answer);
        end_script();
        EXPECT_EQ(waiting(), 0) << "the quit was put back in the queue";
    }
}

// Blue and red step a pyramid out and back again: every four turns the
// first position stands again, with blue to move. Turns `from` to `to` - 1
// of that shuffle.
void shuffle(GameMenu &t, int from, int to)
{
    static const int moves[4][4] = {{4, 4, 5, 4}, {2, 2, 3, 2}, {5, 4, 4, 4}, {3, 2, 2, 2}};
    for (int n = from; n < to; n++)
        t.step(moves[n % 4][0], moves[n % 4][1], moves[n % 4][2], moves[n % 4][3]);
}

TEST_F(GameMenu, TheThirdRepetitionDrawsOnlyWithTheOptionOn)
{
    shuffle(*this, 0, 7);
    EXPECT_EQ(game_result(), -1) << "two repetitions and a bit are no draw";
    shuffle(*this, 7, 8);  // the eighth turn: the first position for the third time
    EXPECT_EQ(position_occurrences(), 3);
    EXPECT_EQ(game_result(), GAME_DRAWN);
    script_events({OKAY, OKAY});
    EXPECT_EQ(winner_check(), 0);
    EXPECT_EQ(script_left(), 0u);
    EXPECT_TRUE(is_fresh_classic());

    // Without the option the same shuffle goes on for as long as they like.
    play_options.value[OPTION_GAME_MENU] = 0;
    place_quiet();
    player_turn = BLUE;
    begin_new_game();
    shuffle(*this, 0, 12);
    EXPECT_EQ(position_occurrences(), 4);
    EXPECT_EQ(game_result(), -1);

    // The rule on its own, without the menu: the third time draws again.
    play_options.value[OPTION_REPETITION_DRAW] = 1;
    place_quiet();
    player_turn = BLUE;
    begin_new_game();
    shuffle(*this, 0, 7);
    EXPECT_EQ(game_result(), -1);
    shuffle(*this, 7, 8);
    EXPECT_EQ(game_result(), GAME_DRAWN) << "repetition_draw alone does not draw";
    play_options.value[OPTION_REPETITION_DRAW] = 0;
}

// The newest record's text, and the record read back from `text` (with its
// refusal's line and words when it is refused).
std::string newest_record_text()
{
    char path[4200];
    if (newest_record_path(path, sizeof path) != 0)
        return "(no record)";
    FILE *f = fopen(path, "r");
    std::string out;
    for (int c; f && (c = fgetc(f)) != EOF;)
        out += (char)c;
    if (f)
        fclose(f);
    return out;
}
int read_back(const std::string &text, game_record *r, std::string *why)
{
    FILE *f = fmemopen((void *)text.data(), text.size(), "r");
    int line = -1;
    char words[160] = "";
    int result = read_record(f, r, &line, words, sizeof words);
    fclose(f);
    *why = std::to_string(line) + ": " + words;
    return result;
}

// The slots the quiet position leaves empty made captured pieces, as a game
// from a layout file has them, so that its record is a layout file's.
void captured_the_rest()
{
    for (piece_record &p : game_pieces)
        if (p.kind == 0)
            p = piece_record{-1, -1, PYRAMID, RED, UP};
}

TEST_F(GameMenu, ARecordSaysTheGameWasDrawnOrResignedAndTheBoardMustBearItOut)
{
    static game_record r;
    std::string why;
    play_options.value[OPTION_RECORDS] = 1;
    captured_the_rest();
    begin_new_game();
    shuffle(*this, 0, 8);
    ASSERT_EQ(game_result(), GAME_DRAWN);
    std::string drawn = newest_record_text();
    size_t last = drawn.find("8. red pyramid 3,2 to 2,2; the laser removes nothing\n");
    ASSERT_NE(last, std::string::npos) << drawn;
    EXPECT_EQ(drawn.substr(drawn.find('\n', last) + 1),
              "drawn: the position stood for the third time\n");
    ASSERT_EQ(read_back(drawn, &r, &why), 0) << why;
    EXPECT_EQ(r.result, RECORD_DRAWN);
    EXPECT_EQ(r.count, 8);
    // One turn short, the position has stood only twice.
    std::string early = drawn.substr(0, last) + drawn.substr(drawn.find('\n', last) + 1);
    EXPECT_EQ(read_back(early, &r, &why), -1);
    EXPECT_NE(why.find("the last position has stood 2 times, not 3"), std::string::npos) << why;

    // Blue steps out and red, to move, resigns.
    place_quiet();
    captured_the_rest();
    player_turn = BLUE;
    begin_new_game();
    shuffle(*this, 0, 1);
    script_events({touch_entry(GAME_MENU_RESIGN)});
    EXPECT_EQ(handle_event(&ESCAPE), LOOP_GO_ON);
    std::string resigned = newest_record_text();
    EXPECT_NE(resigned.find("1. blue pyramid 4,4 to 5,4; the laser removes nothing\n"
                            "red resigns: blue wins\n"),
              std::string::npos)
        << resigned;
    ASSERT_EQ(read_back(resigned, &r, &why), 0) << why;
    EXPECT_EQ(r.result, RECORD_RED_RESIGNED);
    // Only the side to move resigns.
    std::string wrong = resigned.substr(0, resigned.find("red resigns")) + "blue resigns: red wins\n";
    EXPECT_EQ(read_back(wrong, &r, &why), -1);
    EXPECT_NE(why.find("only the side to move resigns, and red is to move"), std::string::npos)
        << why;
    script_events({OKAY, OKAY});
    EXPECT_EQ(winner_check(), 0);
}

TEST_F(GameMenu, InOnePlayerPlayADrawnGameGetsNoReply)
{
    // Eight turns of the shuffle, then blue's step out once more makes the
    // position after turn 1 stand for the third time, red to move: the
    // computer must not reply to a finished game.
    shuffle(*this, 0, 8);
    single_player = 1;
    shuffle(*this, 8, 9);
    EXPECT_EQ(game_result(), GAME_DRAWN);
    EXPECT_EQ(player_turn, RED) << "the computer replied";
    EXPECT_EQ(turn_log.history_count, 9);
}

TEST_F(GameMenu, CancelOnPlayAgainGoesBackToTheTitle)
{
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    script_events({OKAY, CANCEL, TWO_PLAYERS, CLASSIC_BOARD});
    EXPECT_EQ(winner_check(), 0) << "play ended";
    EXPECT_EQ(script_left(), 0u);
    EXPECT_TRUE(is_fresh_classic());

    // Leaving the title then ends play with the goodbye.
    game_pieces[RED_PHARAOH_AT].x = game_pieces[RED_PHARAOH_AT].y = -1;
    script_events({OKAY, CANCEL, quit()});
    testing::internal::CaptureStdout();
    EXPECT_EQ(winner_check(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Exited cleanly\n");
    board = load_image("data/board.png");
}

TEST_F(GameMenu, EscapeOnTheLayoutChoiceGoesBackToTheTitleWithTheOption)
{
    // Two players, Escape, then a touch where the title's one-player button
    // and the layout choice's classic board overlap: on the title it picks
    // one player, on the layout choice it loads the board.
    const SDL_Event overlap = touch(150, 138);
    struct {
        int option;
        std::vector<SDL_Event> events;
        int one_player;
    } cases[] = {
        {1, {TWO_PLAYERS, ESCAPE, overlap, CLASSIC_BOARD}, 1},
        {0, {TWO_PLAYERS, ESCAPE, overlap}, 0},
    };
    for (const auto &c : cases) {
        menu_setup.layout_escape_to_title = c.option;
        single_player = 0;
        script_events(c.events);
        EXPECT_EQ(title_screen(screen, game_pieces, &layout_type, &player_turn, &game_phase,
                               &single_player),
                  1);
        EXPECT_EQ(script_left(), 0u);
        EXPECT_EQ(single_player, c.one_player) << "option " << c.option;
    }
    menu_setup.layout_escape_to_title = 0;
}

TEST_F(GameMenu, TheOptionHasItsFlagsAndItsLineInTheFile)
{
    char arg0[] = "laserboard", on[] = "--game-menu", off[] = "--no-game-menu";
    char *argv[] = {arg0, on};
    reset_options();
    EXPECT_EQ(parse_option_flags(2, argv), OPTIONS_PLAY);
    EXPECT_EQ(play_options.value[OPTION_GAME_MENU], 1);
    argv[1] = off;
    EXPECT_EQ(parse_option_flags(2, argv), OPTIONS_PLAY);
    EXPECT_EQ(play_options.value[OPTION_GAME_MENU], 0);
    std::string path = std::string(folder) + "/options";
    FILE *f = fopen(path.c_str(), "w");
    fputs("game_menu=on\n", f);
    fclose(f);
    reset_options();
    EXPECT_EQ(load_options(path.c_str()), 0);
    EXPECT_EQ(play_options.value[OPTION_GAME_MENU], 1);
}

}  // namespace
