// The review of a recorded game: the moves it calls blunders (a pharaoh
// left in the beam, a one-move win missed) and the ones it does not (the
// hard level against itself), the classes' thresholds, the key moments,
// and the review's file read back exactly or refused at its damaged line.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "core/layout.h"
#include "rules/model.h"
#include "search/engine.h"
#include "search/grid.h"
#include "search/level.h"
#include "search/review.h"

static hard_context review_cx;  // 8 MiB: one for the whole suite

// A record starting from a built-in board, blue to move, two players.
static void start_record(game_record *r, const char *layout)
{
    memset(r, 0, sizeof *r);
    int32_t type, turn, phase;
    ASSERT_EQ(load_layout(layout, r->start, &type, &turn, &phase), 0);
    r->layout = type;
    r->turn = turn;
    r->phase = MOVE;
    r->players = 2;
}

// Plays one move on the record's last position and appends it.
static void record_play(game_record *r, position &pos, int piece, int kind)
{
    int removed = position_play_turn(pos, piece, kind, NULL);
    r->moves[r->count++] = record_move{(int16_t)piece, (int16_t)kind, (int16_t)removed};
    int winner = position_winner(pos);
    if (winner != -1)
        r->result = winner == RED ? RECORD_RED_WON : RECORD_BLUE_WON;
}

// The hard level's move for the side to move, at the review's own seed
// and a budget, knowing nothing of the game's earlier positions.
static void level_move(const position &pos, int64_t budget, int *piece, int *kind)
{
    search_result s = search_position(review_cx, pos, LEVEL_HARD, NULL, 0, 7, budget);
    *piece = position_piece_at(pos, square_x(s.move.row), square_y(s.move.col));
    *kind = s.move.kind;
}

// `plies` moves of the hard level against itself from the record's last
// position, fewer when a pharaoh falls.
static void hard_plies(game_record *r, position &pos, int plies, int64_t budget)
{
    for (int i = 0; i < plies && position_winner(pos) == -1; i++) {
        int piece, kind;
        level_move(pos, budget, &piece, &kind);
        ASSERT_GE(piece, 0);
        record_play(r, pos, piece, kind);
    }
}

// A move of the side to move that leaves its pharaoh to one move of the
// other side (or strikes it at once), and one that strikes the other
// pharaoh; -1 when there is none.
static int find_move(const position &pos, bool opening, int *kind)
{
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, pos.turn, moves);
    for (int i = 0; i < count; i++) {
        position tried = pos;
        position_play_turn(tried, moves[i].piece, moves[i].kind, NULL);
        bool wins = position_winner(tried) == pos.turn;
        bool opens = review_opens_pharaoh(pos, moves[i].piece, moves[i].kind);
        if (opening ? opens && !wins : wins) {
            *kind = moves[i].kind;
            return moves[i].piece;
        }
    }
    return -1;
}

// A move that neither wins nor opens the mover's pharaoh: a missed win.
static int quiet_move(const position &pos, int *kind)
{
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(pos, pos.turn, moves);
    for (int i = 0; i < count; i++) {
        position tried = pos;
        position_play_turn(tried, moves[i].piece, moves[i].kind, NULL);
        if (position_winner(tried) == -1 && !review_opens_pharaoh(pos, moves[i].piece, moves[i].kind)) {
            *kind = moves[i].kind;
            return moves[i].piece;
        }
    }
    return -1;
}

// The moves (from 1) the review calls blunders, as "3 7".
static std::string blunders(const game_review &v)
{
    std::string out;
    for (int n = 1; n <= review_moves_done(&v); n++)
        if (v.verdict[n - 1].cls == REVIEW_BLUNDER)
            out += (out.empty() ? "" : " ") + std::to_string(n);
    return out;
}

// A game with two planted blunders: after some hard play, at the first
// ply where it can be done, one side leaves its pharaoh to the other's
// laser and the other misses the win (it blocks its own beam with a move
// that opens nothing); then the game goes on at the hard level. The two
// moves' numbers go to *open_at and *miss_at.
static void planted_game(game_record *r, const char *layout, int opening, int *open_at, int *miss_at)
{
    start_record(r, layout);
    position pos;
    record_moment(r, 0, &pos, NULL);
    hard_plies(r, pos, opening, REVIEW_BUDGET);
    for (int ply = 0; ply < 60; ply++) {
        int kind = -1, piece = find_move(pos, true, &kind);
        position opened = pos;
        if (piece >= 0)
            position_play_turn(opened, piece, kind, NULL);
        int miss_kind = -1, miss = piece >= 0 ? quiet_move(opened, &miss_kind) : -1;
        if (miss >= 0) {
            record_play(r, pos, piece, kind);
            *open_at = r->count;
            record_play(r, pos, miss, miss_kind);
            *miss_at = r->count;
            hard_plies(r, pos, 4, REVIEW_BUDGET);
            return;
        }
        hard_plies(r, pos, 1, REVIEW_BUDGET);
    }
    FAIL() << layout << ": no ply to plant the blunders at";
}

TEST(Review, ClassesExactlyThePlantedBlundersOnEveryBoard)
{
    static const char *const layouts[] = {CLASSIC_LAYOUT_FILE, HYPER_LAYOUT_FILE, DEEP_LAYOUT_FILE};
    for (const char *layout : layouts) {
        static game_record r;
        int open_at = 0, miss_at = 0;
        planted_game(&r, layout, 6, &open_at, &miss_at);
        static game_review v;
        review_all(review_cx, &r, &v);
        EXPECT_EQ(blunders(v), std::to_string(open_at) + " " + std::to_string(miss_at)) << layout;
        // The better move of the missed win is the win itself.
        position before;
        record_moment(&r, miss_at - 1, &before, NULL);
        const review_verdict &miss = v.verdict[miss_at - 1];
        EXPECT_EQ(miss.before, SEARCH_WIN) << layout;
        ASSERT_GE(miss.better_piece, 0) << layout;
        position_play_turn(before, miss.better_piece, miss.better_kind, NULL);
        EXPECT_EQ(position_winner(before), before.turn == RED ? BLUE : RED) << layout;
        EXPECT_EQ(v.verdict[open_at - 1].after, SEARCH_LOSS) << layout;
    }
}

TEST(Review, TheHardLevelAgainstItselfMakesNoBlunder)
{
    static game_record r;
    start_record(&r, CLASSIC_LAYOUT_FILE);
    position pos;
    record_moment(&r, 0, &pos, NULL);
    hard_plies(&r, pos, 24, level_budget(LEVEL_HARD));
    static game_review v;
    review_all(review_cx, &r, &v);
    EXPECT_EQ(blunders(v), "");
    EXPECT_EQ(review_moves_done(&v), r.count);
}

TEST(Review, ClassesFollowTheThresholdsAndTheRules)
{
    struct {
        int32_t before, after;
        bool best, opens;
        int cls;
    } cases[] = {
        {20, 20, true, false, REVIEW_BEST},
        {20, 20 - REVIEW_GOOD_LOSS, false, false, REVIEW_GOOD},
        {20, 19 - REVIEW_GOOD_LOSS, false, false, REVIEW_INACCURACY},
        {20, 20 - REVIEW_INACCURACY_LOSS, false, false, REVIEW_INACCURACY},
        {20, 19 - REVIEW_INACCURACY_LOSS, false, false, REVIEW_MISTAKE},
        {20, 20 - REVIEW_MISTAKE_LOSS, false, false, REVIEW_MISTAKE},
        {20, 19 - REVIEW_MISTAKE_LOSS, false, false, REVIEW_BLUNDER},
        {20, 40, false, false, REVIEW_GOOD},               // the search saw less than the move
        {20, 20, false, true, REVIEW_BLUNDER},             // the pharaoh left in the beam
        {20, SEARCH_LOSS, false, false, REVIEW_BLUNDER},   // into a forced loss
        {SEARCH_WIN, 300, false, false, REVIEW_BLUNDER},   // a win missed
        {SEARCH_WIN, SEARCH_WIN, false, false, REVIEW_GOOD},
        {SEARCH_LOSS, SEARCH_LOSS, false, true, REVIEW_GOOD},  // every move loses
        {-300, SEARCH_WIN, false, false, REVIEW_GOOD},
    };
    for (const auto &c : cases)
        EXPECT_EQ(review_class_of(c.before, c.after, c.best, c.opens), c.cls)
            << c.before << " to " << c.after << (c.best ? " best" : "") << (c.opens ? " opens" : "");
}

TEST(Review, KeyMomentsAreTheLargestSwingsEarliestFirst)
{
    static game_review v;
    memset(&v, 0, sizeof v);
    v.count = 6;
    v.searched = 7;
    int32_t before[6] = {0, 10, 100, 50, SEARCH_WIN, 0}, after[6] = {0, -90, 0, -50, 0, -10};
    for (int n = 0; n < 6; n++)
        v.verdict[n] = review_verdict{before[n], after[n], -1, -1, REVIEW_GOOD};
    int moves[REVIEW_KEY_MOMENTS];
    ASSERT_EQ(review_key_moments(&v, moves), 3);
    // The missed win swings the cap; then 100 three times, the earliest two.
    EXPECT_EQ(moves[0], 5);
    EXPECT_EQ(moves[1], 2);
    EXPECT_EQ(moves[2], 3);
    v.searched = 2;  // only move 1 judged, and it cost nothing
    EXPECT_EQ(review_key_moments(&v, moves), 0);
}

// The text of a review written to memory.
static std::string review_text(const game_review &v, const game_record &r)
{
    char *data = NULL;
    size_t size = 0;
    FILE *f = open_memstream(&data, &size);
    write_review(f, &v, &r);
    fclose(f);
    std::string s(data, size);
    free(data);
    return s;
}

// Reads a review from text; the result, the line and the reason.
static int read_text(const std::string &text, const game_record &r, game_review *v, int *line,
                     std::string *why)
{
    FILE *f = fmemopen((void *)text.data(), text.size(), "r");
    char reason[160] = "";
    int result = read_review(f, &r, v, line, reason, sizeof reason);
    fclose(f);
    *why = reason;
    return result;
}

TEST(ReviewFile, ReadsBackWhatWasWrittenAndRefusesDamageAtItsLine)
{
    static game_record r;
    int open_at, miss_at;
    planted_game(&r, CLASSIC_LAYOUT_FILE, 2, &open_at, &miss_at);
    static game_review v, back;
    review_all(review_cx, &r, &v);
    std::string text = review_text(v, r), why;
    int line;
    ASSERT_EQ(read_text(text, r, &back, &line, &why), 0) << line << ": " << why;
    EXPECT_EQ(review_text(back, r), text);
    for (int n = 0; n <= r.count; n++)
        EXPECT_EQ(review_red_score(&back, n), review_red_score(&v, n)) << n;
    EXPECT_EQ(memcmp(back.verdict, v.verdict, sizeof(review_verdict) * r.count), 0);

    // Each damage, and the line it is refused at.
    auto replace_line = [&](int at, const std::string &with) {
        std::string out;
        size_t from = 0;
        for (int l = 1; from < text.size(); l++) {
            size_t end = text.find('\n', from);
            out += l == at ? with + "\n" : text.substr(from, end + 1 - from);
            from = end + 1;
        }
        return out;
    };
    std::string miss_line = std::to_string(miss_at) + " blunder win";
    struct {
        std::string text;
        int line;
        const char *why;
    } damaged[] = {
        {"", 1, "ends too soon"},
        {replace_line(1, "laserboard review 2"), 1, "expected \"laserboard review 1\""},
        {replace_line(2, "game 12"), 2, "16 hexadecimal"},
        {replace_line(3, "budget -4"), 3, "\"budget\""},
        {replace_line(4, "moves 3"), 4, "\"moves\""},
        {replace_line(5, "1 superb +0 +0"), 5, "not a class"},
        {replace_line(5, "1 good +0"), 5, "the line of move 1"},
        {replace_line(5, "2 good +0 +0"), 5, "the line of move 1"},
        {replace_line(5, "1 good 9999999 +0"), 5, "numbers"},
        {replace_line(5, "1 best +0 +0 better 3 1"), 5, "no better move"},
        {replace_line(5, "1 good +0 +0 better 99 1"), 5, "better PIECE KIND"},
        {replace_line(5, "1 good +0 +0 better 0 1"), 5, "not a move of the side"},
        {replace_line(4 + r.count + 1, "fin"), 4 + r.count + 1, "\"end\""},
        {text + "more\n", 4 + r.count + 2, "more after"},
        {text.substr(0, text.size() - 4), 4 + r.count + 1, "ends too soon"},
        {replace_line(4 + miss_at, miss_line + " +3"), 4 + miss_at + 1, "not the value after"},
        {replace_line(6, std::string(300, 'x')), 6, "longer than"},
    };
    for (const auto &d : damaged) {
        EXPECT_EQ(read_text(d.text, r, &back, &line, &why), -1) << d.why;
        EXPECT_EQ(line, d.line) << d.why;
        EXPECT_NE(why.find(d.why), std::string::npos) << why;
        EXPECT_EQ(back.searched, 0);
    }
    // A sound review of another game is stale, not damaged.
    static game_record other = r;
    other.count--;
    EXPECT_EQ(read_text(text, other, &back, &line, &why), REVIEW_STALE);
}

TEST(ReviewFile, SitsBesideItsRecord)
{
    struct {
        const char *record, *review;
    } cases[] = {{"games/game-000042.txt", "games/game-000042.review"},
                 {"a.b/game", "a.b/game.review"},
                 {".hidden", ".hidden.review"}};
    char out[64];
    for (const auto &c : cases) {
        ASSERT_EQ(review_path_for(c.record, out, sizeof out), 0);
        EXPECT_STREQ(out, c.review);
    }
    EXPECT_EQ(review_path_for("games/game-000042.txt", out, 10), -1);
}
