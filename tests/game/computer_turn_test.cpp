// The computer's turn on a headless screen: the move it plays, red's laser,
// the hand-over, and what the search leaves behind.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include <algorithm>

#include "core/layout.h"
#include "game/actions.h"
#include "game/background_search.h"
#include "game/computer_turn.h"
#include "game/events.h"
#include "game/globals.h"
#include "game/history.h"
#include "harness.h"
#include "game/loop.h"
#include "game/options.h"
#include "game/startup.h"
#include "game/turn.h"
#include "rules/laser.h"
#include "rules/model.h"
#include "rules/panel.h"
#include "screen/assets.h"
#include "screen/globals.h"
#include "screen/panel_layout.h"
#include "screen/thinking.h"
#include "screen/input.h"
#include "search/engine.h"
#include "search/book.h"
#include "search/globals.h"
#include "search/grid.h"
#include "search/level.h"
#include "search/movegen.h"
#include "search/play_move.h"
#include "search/search.h"
#include "search/search_fixture.h"

namespace {

// A fixed seed lets a test work out the search's move beforehand and expect computer_turn to
// choose the same one.
unsigned turn_seed()
{
    return 777u;
}

// A headless video surface, the images and the panel, as the game has them
// when the computer first moves; the seed fixed.
struct ComputerTurn : ::testing::Test {
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // 16 bits a pixel matters beyond start-up: strip_shows_mark reads the surface as Uint16
        // values.
        screen = SDL_SetVideoMode(320, 240, 16, 0);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        load_assets();
        layout_panel(325, 60);
        clear_beam();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override
    {
        fresh_program();
        search_seed_source = turn_seed;
        // Some piece is selected on purpose, so that the -1 expected after a turn shows that the
        // turn cleared it.
        selected_piece = 3;
    }
    void TearDown() override { fresh_program(); }
};

// The command button of every move kind, as the panel numbers them.
TEST(ComputerTurnButtons, EachKindHasTheButtonOfThatKind)
{
    // This is a plain TEST without the fixture, so it has to lay out the panel before looking up a
    // button.
    layout_panel(325, 60);
    for (int kind = 0; kind <= 9; kind++) {
        int b = button_for_kind(kind);
        ASSERT_GE(b, 0);
        // Goes there and back: the kind gives a button index, and the button at that index must
        // carry the same kind.
        EXPECT_EQ(command_buttons[b].kind, kind) << "kind " << kind;
    }
    EXPECT_EQ(button_for_kind(NO_MOVE), -1);
    EXPECT_EQ(button_for_kind(10), -1);
}

TEST_F(ComputerTurn, PlaysTheChosenMoveFiresRedsLaserAndHandsOver)
{
    const char *positions[] = {CLASSIC_LAYOUT_FILE, "tests/search/positions/hyper_29.txt",
                               "tests/search/positions/deep_27.txt"};
    for (const char *path : positions) {
        ASSERT_EQ(load_layout(path, game_pieces, &layout_type, &player_turn, &game_phase), 0);
        player_turn = RED;
        selected_piece = 3;

        // What the turn should do: the search's move and red's shot.
        piece_record start[NUM_PIECES], expected[NUM_PIECES];
        memcpy(start, game_pieces, sizeof start);
        search_move m;
        // Uses the same seed and position that computer_turn will get below. A row of NO_MOVE
        // would mean that the search found nothing to play.
        choose_move(&m, game_pieces);
        ASSERT_NE(m.row, NO_MOVE) << path;
        play_computer_reply(&m);
        memcpy(expected, game_pieces, sizeof expected);

        // play_computer_reply worked on the live pieces, so the start is put back before the real
        // turn. The phase is set to FIRE so that the MOVE expected afterwards must have been set
        // by the turn.
        memcpy(game_pieces, start, sizeof start);
        player_turn = RED;
        selected_piece = 3;
        game_phase = FIRE;
        // Builds the board of the position before red's move and keeps a copy. The turn runs its
        // own search in the same game_board, which must hold this position again when it ends.
        build_search_board(start);
        int32_t before_move[GRID_CELLS];
        memcpy(before_move, game_board, sizeof before_move);

        EXPECT_EQ(computer_turn(), 1) << path;
        EXPECT_EQ(memcmp(game_pieces, expected, sizeof expected), 0) << path;
        EXPECT_NE(memcmp(game_pieces, start, sizeof start), 0) << path << ": nothing moved";
        EXPECT_EQ(player_turn, BLUE) << path;
        EXPECT_EQ(game_phase, MOVE) << path;
        EXPECT_EQ(selected_piece, -1) << path;
        EXPECT_EQ(memcmp(game_board, before_move, sizeof before_move), 0)
            << path << ": the search board must hold the position before red's move";
        for (int i = 0; i < BEAM_POINTS; i++)
            EXPECT_EQ(segments_x[i], -1) << path << ": the beam was drawn and cleared";
    }
}

TEST_F(ComputerTurn, TheLevelOptionChoosesWhichSearchPlays)
{
    // A position where the two levels choose different moves shows which
    // one played.
    const char *path = "tests/search/positions/classic_25.txt";
    // The results are indexed by the level itself, which works only while LEVEL_NORMAL and
    // LEVEL_HARD are 0 and 1.
    piece_record start[NUM_PIECES], after[2][NUM_PIECES];
    for (int level : {LEVEL_NORMAL, LEVEL_HARD}) {
        ASSERT_EQ(load_layout(path, game_pieces, &layout_type, &player_turn, &game_phase), 0);
        player_turn = RED;
        memcpy(start, game_pieces, sizeof start);
        search_move m;
        choose_move_at_level(&m, game_pieces, level);
        play_computer_reply(&m);
        memcpy(after[level], game_pieces, sizeof after[level]);

        memcpy(game_pieces, start, sizeof start);
        player_turn = RED;
        play_options.value[OPTION_LEVEL] = level == LEVEL_HARD ? 1 : 0;
        computer_turn();
        // Put back before the check, so that the next round's setup starts from the default level.
        play_options.value[OPTION_LEVEL] = 0;
        EXPECT_EQ(memcmp(game_pieces, after[level], sizeof after[level]), 0) << "level " << level;
    }
    // If both levels chose the same move, the checks above would pass whichever search had played.
    EXPECT_NE(memcmp(after[LEVEL_NORMAL], after[LEVEL_HARD], sizeof after[0]), 0)
        << "pick a position where the levels differ";
}

TEST_F(ComputerTurn, TheHardLevelPlaysFromTheBookWhileTheGameIsInIt)
{
    // A book of one position, red to move after blue's first move on the
    // classic board, listing two of red's moves there.
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                          &game_phase), 0);
    position pos = current_position();
    static turn_move legal[MAX_SIDE_MOVES];
    ASSERT_GT(position_side_moves(pos, pos.turn, legal), 0);
    position_play_turn(pos, legal[0].piece, legal[0].kind, NULL);
    ASSERT_EQ(pos.turn, RED);
    int red_moves = position_side_moves(pos, RED, legal);
    ASSERT_GE(red_moves, 2);
    book_move moves[BOOK_MOVES];
    std::string text = std::string(book_header) + "\n";
    char key[20];
    snprintf(key, sizeof key, "%016llx", (unsigned long long)book_key(pos));
    text += key;
    for (int i : {red_moves - 1, red_moves / 2}) {
        const piece_record &p = pos.pieces[legal[i].piece];
        char move[32];
        book_move_text({(int8_t)p.x, (int8_t)p.y, (int8_t)legal[i].kind}, move, sizeof move);
        text += std::string(" ") + move;
    }
    text += "\n";
    FILE *file = fmemopen((void *)text.data(), text.size(), "r");
    int line;
    char why[120];
    ASSERT_EQ(read_book(file, &game_book, &line, why, sizeof why), 0) << line << ": " << why;
    fclose(file);
    int count = book_moves_in(game_book, pos, moves);
    ASSERT_EQ(count, 2);
    uint64_t book_children[BOOK_MOVES];
    for (int i = 0; i < count; i++) {
        position child = pos;
        position_play_turn(child, position_piece_at(pos, moves[i].x, moves[i].y), moves[i].kind,
                           NULL);
        book_children[i] = book_key(child);
    }
    for (int level : {1, 2}) {  // the option's hard and expert
        set_current_position(pos);
        play_options.value[OPTION_LEVEL] = level;
        int64_t nodes = hard_shared_context.nodes;
        computer_turn();
        uint64_t played = book_key(current_position());
        EXPECT_NE(std::find(book_children, book_children + count, played), book_children + count)
            << "option level " << level << " played a move the book does not list";
        EXPECT_EQ(hard_shared_context.nodes, nodes) << "a book move needs no search";
    }
    play_options.value[OPTION_LEVEL] = 0;
    game_book.count = 0;
}

TEST_F(ComputerTurn, TheMovedPieceIsTheOneOnTheChosenSquare)
{
    ASSERT_EQ(load_layout(CLASSIC_LAYOUT_FILE, game_pieces, &layout_type, &player_turn,
                          &game_phase),
              0);
    player_turn = RED;
    search_move m;
    choose_move(&m, game_pieces);
    // Turns the search's square into a board square: row 10, column 1 is (9, 7). It must be looked
    // up before the turn, while the piece still stands there.
    int i = piece_at(m.row - 1, 8 - m.col);
    ASSERT_GE(i, 0);
    piece_record before = game_pieces[i];
    computer_turn();
    // A reference to the live record, unlike the copy in before, so the two can be compared after
    // the turn.
    const piece_record &after = game_pieces[i];
    // Indexed by step kind: up, right, down, left, then up-right, up-left, down-right and
    // down-left, with y growing downwards.
    const int dx[8] = {0, 1, 0, -1, 1, -1, 1, -1};
    const int dy[8] = {-1, 0, 1, 0, -1, -1, 1, 1};
    // A piece removed by the laser has x = -1, and the step and turn checks below would then mean
    // nothing.
    ASSERT_NE(after.x, -1) << "pick a seed whose move keeps its piece";
    if (m.kind <= 7) {
        EXPECT_EQ(after.x, before.x + dx[m.kind]);
        EXPECT_EQ(after.y, before.y + dy[m.kind]);
        EXPECT_EQ(after.facing, before.facing);
    } else {
        EXPECT_EQ(after.x, before.x);
        // Adding 3 modulo 4 is a quarter turn back without a negative number: counterclockwise
        // from 0 gives 3, clockwise from 3 gives 0.
        EXPECT_EQ(after.facing, (before.facing + (m.kind == CLOCKWISE ? 1 : 3)) % 4);
    }
}

TEST_F(ComputerTurn, WithoutARedMoveOnlyTheLaserFires)
{
    // No red piece at all; a blue pyramid facing RIGHT on red's laser square
    // sends red's beam along row 0 into blue's pharaoh.
    place({{0, 0, PYRAMID, BLUE, RIGHT}, {5, 0, PHARAOH, BLUE, UP}, {9, 7, SPHYNX, BLUE, UP}});
    player_turn = RED;
    piece_record before[NUM_PIECES];
    memcpy(before, game_pieces, sizeof before);
    EXPECT_EQ(computer_turn(), 1);
    EXPECT_EQ(game_pieces[1].x, -1) << "red's laser took blue's pharaoh";
    EXPECT_EQ(game_pieces[1].y, -1);
    EXPECT_EQ(memcmp(&game_pieces[0], &before[0], sizeof before[0]), 0);
    EXPECT_EQ(memcmp(&game_pieces[2], &before[2], sizeof before[2]), 0);
    EXPECT_EQ(player_turn, BLUE);
    EXPECT_EQ(game_phase, MOVE);
    EXPECT_EQ(selected_piece, -1);
    EXPECT_EQ(find_winner(), RED);
}

TEST_F(ComputerTurn, TwoTurnsInTheSameSecondPlayAlike)
{
    ASSERT_EQ(load_layout("tests/search/positions/deep_13.txt", game_pieces, &layout_type,
                          &player_turn, &game_phase),
              0);
    piece_record start[NUM_PIECES], first[NUM_PIECES];
    memcpy(start, game_pieces, sizeof start);
    player_turn = RED;
    computer_turn();
    memcpy(first, game_pieces, sizeof first);
    memcpy(game_pieces, start, sizeof start);
    // The first turn handed over to blue, so the side has to be put back along with the pieces.
    // Whatever the first search left in its own globals stays, and must not change the second
    // choice.
    player_turn = RED;
    computer_turn();
    EXPECT_EQ(memcmp(game_pieces, first, sizeof first), 0);
}

// Adds `pieces` with `turn` to move to the game's turns, as a turn played.
void remember_position(const piece_record *pieces, int turn)
{
    memcpy(game_pieces, pieces, sizeof game_pieces);
    player_turn = turn;
    note_turn_start(0);
    remember_turn();
}

hard_context quiet_context;  // a context of the test's own

TEST_F(ComputerTurn, TheHardLevelKnowsHowLongTheGameHasStoodStill)
{
    // deep_13 is level, and the hard level's move there leads to `back`.
    // With `back` an earlier position of the game, the computer's move is
    // the search's for that history, and with 90 plies before it in which
    // no piece was taken, the search's for those quiet plies: another move.
    ASSERT_EQ(load_layout("tests/search/positions/deep_13.txt", game_pieces, &layout_type,
                          &player_turn, &game_phase),
              0);
    position start;
    memcpy(start.pieces, game_pieces, sizeof start.pieces);
    start.turn = RED;
    start.phase = MOVE;
    player_turn = RED;
    play_options.value[OPTION_LEVEL] = 1;
    computer_turn();
    position back = start;
    memcpy(back.pieces, game_pieces, sizeof back.pieces);
    back.turn = BLUE;
    search_move played[2];
    for (int quiet : {0, 90}) {
        clear_history();
        uint64_t keys[91];
        for (int i = 0; i <= quiet; i++) {
            position p = i < quiet ? start : back;
            p.turn = BLUE;
            remember_position(p.pieces, BLUE);
            keys[i] = search_position_key(p, RED);  // as the game keys its turns
        }
        played[quiet != 0] = search_position(quiet_context, start, LEVEL_HARD, keys, quiet + 1, 777u, 0,
                                             quiet + 1).move;
        memcpy(game_pieces, start.pieces, sizeof game_pieces);
        player_turn = RED;
        computer_turn();
        position expected = start;
        const search_move &m = played[quiet != 0];
        int piece = position_piece_at(expected, square_x(m.row), square_y(m.col));
        ASSERT_GE(piece, 0);
        position_play_turn(expected, piece, m.kind, NULL);
        EXPECT_EQ(memcmp(game_pieces, expected.pieces, sizeof game_pieces), 0) << quiet << " quiet plies before";
    }
    EXPECT_FALSE(played[0].row == played[1].row && played[0].col == played[1].col &&
                 played[0].kind == played[1].kind)
        << "pick a position where a quiet spell changes the move";
    play_options.value[OPTION_LEVEL] = 0;
}

// True when the strip left of the board, where red's thinking mark stands,
// shows anything but its own background in the mark's rows.
bool strip_shows_mark()
{
    SDL_LockSurface(screen);
    const Uint16 *pixels = (const Uint16 *)screen->pixels;
    // The pitch is in bytes and the pixels are two bytes each, so half of it steps one row.
    int pitch = screen->pitch / 2;
    // The top left pixel stands for the bare strip, so nothing else may be drawn on that corner.
    Uint16 background = pixels[0];
    bool marked = false;
    for (int y = THINKING_MARK_TOP; y < THINKING_MARK_TOP + 24; y++)
        for (int x = 0; x < 10; x++)
            marked = marked || pixels[y * pitch + x] != background;
    SDL_UnlockSurface(screen);
    return marked;
}

// A global because the seed function takes no arguments and returns only the seed; the test reads
// the note here after the turn.
bool mark_when_searching = false;

// The seed, taken when the search starts: it notes what the strip shows then.
unsigned seed_noting_the_strip()
{
    mark_when_searching = strip_shows_mark();
    return 777u;
}

TEST_F(ComputerTurn, TheThinkingMarkShowsWhileOnlyTheDeeperLevelsSearch)
{
    // Red's pyramid on (5, 0) turns red's beam down onto blue's pharaoh:
    // every level finds the win at once.
    for (int level : {0, 1, 2}) {
        place({{0, 0, SPHYNX, RED, RIGHT},
               {9, 7, SPHYNX, BLUE, LEFT},
               {0, 7, PHARAOH, RED, UP},
               {5, 3, PHARAOH, BLUE, UP},
               {5, 0, PYRAMID, RED, UP}});
        player_turn = RED;
        selected_piece = -1;
        draw_frame(screen);
        ASSERT_FALSE(strip_shows_mark()) << "the frame alone draws no mark";
        search_seed_source = seed_noting_the_strip;
        mark_when_searching = false;
        play_options.value[OPTION_LEVEL] = level;
        computer_turn();
        play_options.value[OPTION_LEVEL] = 0;
        EXPECT_EQ(mark_when_searching, level != 0) << "level " << level;
        EXPECT_FALSE(strip_shows_mark()) << "level " << level << ": the reply's frame has no mark";
        EXPECT_EQ(find_winner(), RED) << "level " << level;
    }
}

// A bench position as a value, red to move.
position bench_position(const char *file)
{
    position p;
    int32_t layout;
    EXPECT_EQ(load_layout(file, p.pieces, &layout, &p.turn, &p.phase), 0) << file;
    p.turn = RED;
    return p;
}

bool same_result(const search_result &a, const search_result &b)
{
    return a.move.row == b.move.row && a.move.col == b.move.col && a.move.code == b.move.code &&
           a.move.kind == b.move.kind && a.score == b.score && a.depth == b.depth && a.nodes == b.nodes;
}

hard_context unthreaded;  // the search on this thread, to compare with

TEST_F(ComputerTurn, TheSearchOnItsOwnThreadFindsWhatItFindsWithout)
{
    for (const char *file : {"tests/search/positions/classic_25.txt", "tests/search/positions/deep_27.txt"}) {
        position pos = bench_position(file);
        for (int level : {LEVEL_HARD, LEVEL_EXPERT}) {
            search_result threaded = search_in_background(pos, level, nullptr, 0, 777u);
            search_result here = search_position(unthreaded, pos, level, nullptr, 0, 777u, 0);
            EXPECT_TRUE(same_result(threaded, here)) << file << " level " << level;
            EXPECT_EQ(threaded.nodes, level_budget(level)) << file << " level " << level;
        }
    }
}

// Milliseconds on a clock that never steps back.
double now_ms()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Where the child that quits writes what it did, and when it began.
int quit_report = -1;
double quit_asked_at;

// Run at the child's exit: how long after the quit it ended, and how many
// positions its search got through.
void report_quit()
{
    char line[96];
    int n = snprintf(line, sizeof line, "after %.1f ms, %lld positions\n", now_ms() - quit_asked_at,
                     (long long)hard_shared_context.nodes);
    if (write(quit_report, line, (size_t)n) != n)
        _exit(3);
}

TEST_F(ComputerTurn, AQuitWhileTheExpertThinksEndsTheProgramAtOnce)
{
    // The window is closed (or Ctrl+C pressed) just as the expert level
    // starts thinking, at once or in the menu in play opened over the
    // think: the program ends with status 0 within 200 ms, long before the
    // search would have finished its budget, and only a closed window says
    // goodbye.
    for (int way = 0; way < 4; way++) {
        int quit = way % 2 ? QUIT_KEYS : QUIT_WINDOW;
        bool in_menu = way >= 2;
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        fflush(stdout);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            dup2(pipe_ends[1], STDOUT_FILENO);
            quit_report = pipe_ends[1];
            memset(&hard_shared_context, 0, sizeof hard_shared_context);
            if (in_menu) {
                play_options.value[OPTION_GAME_MENU] = 1;
                SDL_Event escape = {};
                escape.type = SDL_KEYDOWN;
                escape.key.keysym.sym = SDLK_ESCAPE;
                SDL_PushEvent(&escape);
            }
            SDL_Event event = {};
            if (quit == QUIT_WINDOW) {
                event.type = SDL_QUIT;
            } else {
                event.type = SDL_KEYDOWN;
                event.key.keysym.sym = SDLK_c;
                event.key.keysym.mod = KMOD_LCTRL;
            }
            SDL_PushEvent(&event);
            atexit(report_quit);
            quit_asked_at = now_ms();
            search_in_background(bench_position(CLASSIC_LAYOUT_FILE), LEVEL_EXPERT, nullptr, 0, 1);
            _exit(4);  // the search came back: nobody left
        }
        close(pipe_ends[1]);
        std::string said;
        char buffer[256];
        ssize_t n;
        while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
            said.append(buffer, (size_t)n);
        close(pipe_ends[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << said;
        EXPECT_EQ(WEXITSTATUS(status), 0) << said;
        EXPECT_EQ(said.find("Exited cleanly") != std::string::npos, quit == QUIT_WINDOW)
            << "way " << way << ": " << said;
        double ms = 1e9;
        long long positions = -1;
        size_t at = said.find("after ");
        ASSERT_NE(at, std::string::npos) << said;
        ASSERT_EQ(sscanf(said.c_str() + at, "after %lf ms, %lld positions", &ms, &positions), 2) << said;
        EXPECT_LT(ms, 200) << "way " << way << ": " << said;
        static const char *const names[] = {"window_quit_ms", "keys_quit_ms", "menu_window_quit_ms",
                                            "menu_keys_quit_ms"};
        RecordProperty(names[way], (int)(ms + 0.5));
        EXPECT_LT(positions, level_budget(LEVEL_EXPERT))
            << "way " << way << ": the search was not stopped: " << said;
    }
}

}  // namespace
