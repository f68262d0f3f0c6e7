// The opening book: a damaged file is refused at its line, a position is
// found as it stands and as its turned twin, only moves the rules allow
// come back, the deeper levels play one of them by the seed while the
// position is in the book, the maker lists the moves the level's own root
// search finds nearly as good as the best with the level's own move first,
// and the book shipped in data/ is small and reads whole.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/layout.h"
#include "core/layout_format.h"
#include "rules/model.h"
#include "search/book.h"
#include "search/book_maker.h"
#include "search/level.h"
#include "search/turned.h"

namespace {

hard_context book_test_context;
opening_book scratch_book;

// Reads `text` as a book file into scratch_book; the result, with the line
// and reason of a refusal.
struct read_outcome {
    int result, line;
    std::string why;
};
read_outcome read_text(const std::string &text)
{
    FILE *file = fmemopen((void *)text.data(), text.size(), "r");
    if (text.empty())
        file = fopen("/dev/null", "r");
    read_outcome o{0, 0, ""};
    char why[120] = "";
    o.result = read_book(file, &scratch_book, &o.line, why, sizeof why);
    o.why = why;
    fclose(file);
    return o;
}

// A layout file as a position, its side to move as the file says.
position layout_position(const char *path)
{
    position p;
    int32_t layout;
    EXPECT_EQ(load_layout(path, p.pieces, &layout, &p.turn, &p.phase), 0) << path;
    return p;
}

// Sixteen hex digits of a key, as a book line starts.
std::string key_text(uint64_t key)
{
    char text[20];
    snprintf(text, sizeof text, "%016llx", (unsigned long long)key);
    return text;
}

std::string move_text(const book_move &m)
{
    char text[32];
    book_move_text(m, text, sizeof text);
    return text;
}

const std::string header = std::string(book_header) + "\n";

TEST(Book, ADamagedFileIsRefusedAtItsLineWithTheReason)
{
    const std::string key = "0123456789abcdef ";
    const struct {
        std::string text;
        int line;
        const char *why;
    } cases[] = {
        {"", 1, "empty"},
        {"laserboard opening book 2\n", 1, "not an opening book"},
        {header + "# note\n\n0123456789abcde a1-up\n", 4, "16 hex digits"},
        {header + "0123456789ABCDEF a1-up\n", 2, "16 hex digits"},
        {header + "0123456789abcdef\n", 2, "without moves"},
        {header + key + "k1-up\n", 2, "SQUARE-KIND"},
        {header + key + "a9-up\n", 2, "SQUARE-KIND"},
        {header + key + "a1-sideways\n", 2, "SQUARE-KIND"},
        {header + key + "a1up\n", 2, "SQUARE-KIND"},
        {header + key + "a1-up  a2-up\n", 2, "SQUARE-KIND"},
        {header + key + "a1-up b1-cw a1-up\n", 2, "twice"},
        {header + key + "a1-up a2-up a3-up a4-up a5-up a6-up a7-up a8-up b1-up\n", 2, "more moves"},
        {header + key + "a1-up\n" + key + "b1-up\n", 3, "in the book twice"},
        {header + key + "a1-up\r\n", 2, "carriage return"},
        {header + key + std::string(200, 'x') + "\n", 2, "longer"},
        {header + "ffffffffffffffff a1-up\n" + key + std::string(200, 'x') + "\n", 3, "longer"},
        {"laserboard opening book 1\r\n", 1, "carriage return"},
    };
    for (const auto &c : cases) {
        read_outcome o = read_text(c.text);
        EXPECT_EQ(o.result, -1) << c.text;
        EXPECT_EQ(o.line, c.line) << c.text;
        EXPECT_NE(o.why.find(c.why), std::string::npos) << c.text << " gave: " << o.why;
        EXPECT_EQ(scratch_book.count, 0) << "a damaged book is never half kept: " << c.text;
    }
}

TEST(Book, AGoodFileIsReadWithItsNotesSkippedAndItsMovesInOrder)
{
    read_outcome o = read_text(header + "# a note\n\nffffffffffffffff j1-ccw\n"
                                        "0000000000000001 a8-downright e4-upleft\n");
    ASSERT_EQ(o.result, 0) << o.why;
    ASSERT_EQ(scratch_book.count, 2);
    const book_entry &e = scratch_book.entries[0];  // sorted by key
    EXPECT_EQ(e.key, 1u);
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(std::make_tuple(e.moves[0].x, e.moves[0].y, e.moves[0].kind),
              std::make_tuple(0, 0, DOWN_RIGHT));
    EXPECT_EQ(std::make_tuple(e.moves[1].x, e.moves[1].y, e.moves[1].kind),
              std::make_tuple(4, 4, UP_LEFT));
    EXPECT_EQ(move_text(e.moves[1]), "e4-upleft");
    EXPECT_EQ(move_text(scratch_book.entries[1].moves[0]), "j1-ccw");
}

// The classic opening (blue to move) with a book of three moves for it:
// two legal blue moves and one that is not (a red piece's).
struct classic_book {
    position pos;
    book_move legal[2], illegal;
};
classic_book classic_with_book()
{
    classic_book c;
    c.pos = layout_position(CLASSIC_LAYOUT_FILE);
    turn_move moves[MAX_SIDE_MOVES];
    int count = position_side_moves(c.pos, c.pos.turn, moves);
    EXPECT_GE(count, 2);
    for (int i = 0; i < 2; i++) {
        const piece_record &p = c.pos.pieces[moves[i * 7].piece];
        c.legal[i] = {(int8_t)p.x, (int8_t)p.y, (int8_t)moves[i * 7].kind};
    }
    for (const piece_record &p : c.pos.pieces)
        if (p.side == RED && p.kind != SPHYNX && p.x >= 0)
            c.illegal = {(int8_t)p.x, (int8_t)p.y, CLOCKWISE};
    std::string text = header + key_text(book_key(c.pos)) + " " + move_text(c.legal[0]) + " " +
                       move_text(c.illegal) + " " + move_text(c.legal[1]) + "\n";
    read_outcome o = read_text(text);
    EXPECT_EQ(o.result, 0) << o.why << "\n" << text;
    return c;
}

bool same_move(const book_move &a, const book_move &b)
{
    return a.x == b.x && a.y == b.y && a.kind == b.kind;
}

TEST(Book, OnlyTheMovesTheRulesAllowComeBackAndTheTwinFindsThemTurned)
{
    classic_book c = classic_with_book();
    book_move out[BOOK_MOVES];
    ASSERT_EQ(book_moves_in(scratch_book, c.pos, out), 2);
    EXPECT_TRUE(same_move(out[0], c.legal[0]));
    EXPECT_TRUE(same_move(out[1], c.legal[1]));

    // The same position turned half round, red to move, as the levels see
    // blue's: the moves come back turned, and each plays the same move.
    position twin = c.pos;
    turn_pieces_round(twin.pieces);
    twin.turn = RED;
    ASSERT_EQ(book_moves_in(scratch_book, twin, out), 2);
    for (int i = 0; i < 2; i++) {
        position played = twin, expected = c.pos;
        int piece = position_piece_at(twin, out[i].x, out[i].y);
        ASSERT_GE(piece, 0);
        EXPECT_TRUE(position_is_legal(twin, piece, out[i].kind));
        position_play_turn(played, piece, out[i].kind, NULL);
        position_play_turn(expected, position_piece_at(c.pos, c.legal[i].x, c.legal[i].y),
                           c.legal[i].kind, NULL);
        turn_pieces_round(played.pieces);
        played.turn = expected.turn;
        EXPECT_EQ(book_key(played), book_key(expected)) << "move " << i;
    }

    // Another position: out of the book.
    position moved = c.pos;
    position_play_turn(moved, position_piece_at(c.pos, c.legal[0].x, c.legal[0].y),
                       c.legal[0].kind, NULL);
    EXPECT_EQ(book_moves_in(scratch_book, moved, out), 0);
}

// The square and kind a search move names.
std::tuple<int, int, int> square_of(const search_move &m)
{
    return std::make_tuple(m.row - 1, 8 - m.col, m.kind);
}

TEST(Book, TheDeeperLevelsPlayABookMoveByTheSeedAndTheOthersSearch)
{
    classic_book c = classic_with_book();
    game_book = scratch_book;
    std::set<std::tuple<int, int, int>> played;
    for (unsigned seed = 1; seed <= 16; seed++) {
        search_result r = search_position_with_book(book_test_context, c.pos, LEVEL_HARD, nullptr,
                                                    0, seed, 20000);
        EXPECT_EQ(r.nodes, 0);
        EXPECT_TRUE(square_of(r.move) == std::make_tuple(c.legal[0].x, c.legal[0].y, c.legal[0].kind) ||
                    square_of(r.move) == std::make_tuple(c.legal[1].x, c.legal[1].y, c.legal[1].kind))
            << "seed " << seed;
        const piece_record &p = c.pos.pieces[position_piece_at(c.pos, r.move.row - 1, 8 - r.move.col)];
        EXPECT_EQ(r.move.code, piece_code(p.kind, p.side, p.facing));
        played.insert(square_of(r.move));
    }
    EXPECT_EQ(played.size(), 2u) << "the seed chooses among the book's moves";

    // Handed blue's position or its twin, red to move (as the analysis tool
    // and tools/duel hand it), a seed chooses the same move.
    position twin = c.pos;
    turn_pieces_round(twin.pieces);
    twin.turn = RED;
    for (unsigned seed = 1; seed <= 16; seed++) {
        search_result blue, red;
        ASSERT_TRUE(book_result(c.pos, LEVEL_HARD, seed, &blue));
        ASSERT_TRUE(book_result(twin, LEVEL_HARD, seed, &red));
        EXPECT_EQ(square_of(turned_back(red.move, c.pos.pieces)), square_of(blue.move))
            << "seed " << seed;
    }
    search_result expert = search_position_with_book(book_test_context, c.pos, LEVEL_EXPERT,
                                                     nullptr, 0, 3, 20000);
    EXPECT_EQ(expert.nodes, 0);

    // The normal level, and any level out of the book, search as without it.
    position out_of_book = c.pos;
    position_play_turn(out_of_book, position_piece_at(c.pos, c.legal[0].x, c.legal[0].y),
                       c.legal[0].kind, NULL);
    const struct {
        position pos;
        int level;
    } searched[] = {{c.pos, LEVEL_NORMAL}, {out_of_book, LEVEL_HARD}};
    for (const auto &s : searched) {
        search_result with = search_position_with_book(book_test_context, s.pos, s.level, nullptr,
                                                       0, 5, 20000);
        search_result without = search_position(book_test_context, s.pos, s.level, nullptr, 0, 5,
                                                20000);
        EXPECT_EQ(square_of(with.move), square_of(without.move)) << "level " << s.level;
        EXPECT_EQ(with.nodes, without.nodes) << "level " << s.level;
        EXPECT_GT(with.nodes, 0);
    }
    game_book.count = 0;
}

TEST(Book, LoadingNamesADamagedFileAtItsLineAndAMissingOneNotAtAll)
{
    char path[] = "/tmp/laserboard-book-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string text = header + "# note\n0123456789abcdef a1-up a1-up\n";
    ASSERT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
    close(fd);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_book(path, &scratch_book), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, std::string(path) + ":3: a move is listed twice; playing without the opening book\n");
    EXPECT_EQ(scratch_book.count, 0);
    unlink(path);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_book(path, &scratch_book), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Book, TheShippedBookIsSmallAndReadsWhole)
{
    FILE *file = fopen(BOOK_FILE, "r");
    ASSERT_NE(file, nullptr) << BOOK_FILE;
    fseek(file, 0, SEEK_END);
    EXPECT_LT(ftell(file), 8 * 1024) << "a few KB";
    rewind(file);
    int line;
    char why[120];
    ASSERT_EQ(read_book(file, &scratch_book, &line, why, sizeof why), 0) << line << ": " << why;
    fclose(file);
    EXPECT_GT(scratch_book.count, 0);
    // Hyperspace's opening, where the level alone always played one game,
    // is in it with moves the rules allow there.
    position opening = layout_position(HYPER_LAYOUT_FILE);
    book_move out[BOOK_MOVES];
    EXPECT_GE(book_moves_in(scratch_book, opening, out), 2);
}

// The words of `text` after its first (a book line's moves, a log line's
// moves and values).
std::vector<std::string> words_after_first(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string w;
    in >> w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// The first book line and the first log line the maker writes for `start`.
struct made_book {
    int written;
    std::string line, log;
};
made_book make_one(const position &start, const book_settings &s)
{
    char *out_text = nullptr, *log_text = nullptr;
    size_t out_size = 0, log_size = 0;
    FILE *out = open_memstream(&out_text, &out_size), *log = open_memstream(&log_text, &log_size);
    made_book m;
    m.written = make_book_lines(start, s, out, log);
    fclose(out);
    fclose(log);
    m.line = out_text;
    m.log = log_text;
    free(out_text);
    free(log_text);
    return m;
}

// The move the hard level plays in pos for `budget` positions from an
// emptied context, in book words.
std::string level_move(const position &pos, unsigned seed, int64_t budget)
{
    memset(&book_test_context, 0, sizeof book_test_context);
    search_result r = search_position(book_test_context, pos, LEVEL_HARD, nullptr, 0, seed, budget);
    return move_text({(int8_t)(r.move.row - 1), (int8_t)(8 - r.move.col), (int8_t)r.move.kind});
}

TEST(Book, TheMakerListsTheMovesTheLevelsOwnSeedChoosesAmongBestFirst)
{
    // Hyperspace's opening has many moves of nearly one value; with the
    // level's own margin and budget the maker lists, of the moves the
    // level's seed chooses among, the best ones.
    position opening = layout_position(HYPER_LAYOUT_FILE);
    opening.phase = MOVE;
    book_settings s = {50000, 0, 0, 12, BOOK_MOVES, 1, 1, 1, 1, 50000, 0};
    made_book made = make_one(opening, s);
    EXPECT_EQ(made.written, 1);
    ASSERT_EQ(made.line.substr(0, 17), key_text(book_key(opening)) + " ");
    std::vector<std::string> listed = words_after_first(made.line);
    ASSERT_GE(listed.size(), 2u) << made.line;

    // The log gives each move's value, best first, every one within the margin.
    std::vector<std::string> logged = words_after_first(made.log.substr(made.log.find(':')));
    ASSERT_EQ(logged.size() % 2, 0u) << made.log;
    int best = atoi(logged[1].c_str()), last = best;
    for (size_t i = 0; i + 1 < logged.size(); i += 2) {
        int v = atoi(logged[i + 1].c_str());
        EXPECT_LE(v, last) << made.log;
        EXPECT_GE(v, best - 12) << made.log;
        last = v;
        if (i / 2 < listed.size()) {
            EXPECT_EQ(logged[i], listed[i / 2]) << made.log;
        }
    }

    std::set<std::string> chosen;
    for (unsigned seed = 1; seed <= 64; seed++)
        chosen.insert(level_move(opening, seed, s.budget));
    for (const std::string &m : listed)
        EXPECT_EQ(chosen.count(m), 1u) << m << " is a move the level's seed never chooses";
    if (listed.size() < BOOK_MOVES) {
        EXPECT_EQ(chosen.size(), listed.size()) << "the seed chooses a move the maker left out";
    }
}

TEST(Book, TheLevelsOwnMoveLeadsWhereItHasNoChoiceOfItsOwn)
{
    // After blue's first move on deepspace a piece is gone, so the level
    // plays its best move whatever the seed; the maker's longer search
    // prefers another, but the level's own move comes first.
    position pos = layout_position(DEEP_LAYOUT_FILE);
    pos.phase = MOVE;
    ASSERT_EQ(read_text(header + key_text(book_key(pos)) + " j5-cw\n").result, 0);
    book_move opening_move;
    ASSERT_EQ(book_moves_in(scratch_book, pos, &opening_move), 1);
    position_play_turn(pos, position_piece_at(pos, opening_move.x, opening_move.y),
                       opening_move.kind, NULL);
    int standing = 0;
    for (const piece_record &p : pos.pieces)
        standing += p.kind != 0 && p.x >= 0;
    book_settings s = {EXPERT_NODE_BUDGET, 0, 0, 4, 2, 1, 1, 1, 1, HARD_NODE_BUDGET, 1};
    made_book made = make_one(pos, s);
    ASSERT_EQ(made.written, 1) << "a position with a piece gone is written with one move too";
    std::vector<std::string> listed = words_after_first(made.line);
    ASSERT_GE(listed.size(), 1u);
    for (unsigned seed : {1u, 23u})
        EXPECT_EQ(listed[0], level_move(pos, seed, s.lead_budget)) << made.log;
    EXPECT_NE(level_move(pos, 1, s.budget), listed[0])
        << "pick budgets at which the longer search prefers another move";
    EXPECT_LT(standing, 26) << "pick a first move that takes a piece";
}

}  // namespace
