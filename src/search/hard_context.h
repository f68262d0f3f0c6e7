// The hard level's search state, kept in a context of its own: the board it
// searches, its tables, killers and history, its budget and what its last
// move found. A search reads and writes only the context it is given, so two
// contexts can search side by side (a hint beside the computer's own move).
// A context starts zeroed, as static storage is; it holds 8 MiB of table, so
// a program keeps one or two, never one a move.
#pragma once

#include <stdint.h>

#include <atomic>

#include "search/grid.h"
#include "search/hard_cells.h"

#define HARD_TABLE_BITS 19        // 2^19 entries of 16 bytes: 8 MiB
#define HARD_THREAT_BITS 14       // 2^14 threat entries of 16 bytes
#define HARD_GAME_POSITIONS 1024  // earlier positions of the game the search knows
#define HARD_MAX_PLY 96           // the deepest line, quiescence included

// One remembered position: its key, the best move found, and its value with
// the depth it was searched to and what kind of bound that value is. An
// entry of an earlier move's search has another generation and is ignored.
struct hard_table_entry {
    uint64_t key;
    hard_move move;
    int16_t score;
    int8_t depth;
    uint8_t bound;
    uint8_t generation;
};
static_assert(sizeof(hard_table_entry) == 16, "16 bytes an entry");

// What the threats against the side to move cost in a position, kept by its
// key: the quiescence search meets the same positions again and again, and
// finding the threats is the dearest part of its evaluation.
struct hard_threat_entry {
    uint64_t key;
    int16_t cost;
    uint8_t generation;
};

// A move of a node with the shot it gets and its place in the order.
struct hard_listed_move {
    hard_move move;
    hard_shot shot;
    int32_t order;
    bool touched;  // the move changes a cell of the beam
};

// What the threats against a pharaoh cost in one child of a node, with the
// cells that cost was read from: a sibling whose board differs from that
// child's only elsewhere has the same threats.
struct hard_threat_memo {
    cell_set depends;  // the cells the count read
    hard_move move;    // the move into the child it was counted in
    hard_shot shot;    // and its shot
    int16_t cost;
    uint8_t pharaoh;   // the threatened pharaoh's cell; 0: nothing known
};

// The moves touching the mover's beam with their shots, as one child of a
// node found them, with the cells they were read from: a sibling whose
// board differs from that child's only elsewhere has the same.
struct hard_touch_memo {
    cell_set depends;  // the cells the moves and shots read
    hard_move move;    // the move into the child they were found in
    hard_shot shot;    // and its shot
    hard_shot now;     // the beam's own shot there
    bool known;
    bool win;          // one of them strikes the other pharaoh: the list stops there
    hard_move winner;
    int count;
    hard_move moves[HARD_MAX_MOVES];
    hard_shot shots[HARD_MAX_MOVES];
};

// A node's moves.
struct hard_move_set {
    int count;
    hard_listed_move at[HARD_MAX_MOVES];
};

// What a node at one ply of the line knows of the beams of its position:
// each side's record, traced here or the parent's when the move into the
// node changed none of its cells, and the moves touching the mover's beam
// with their shots, as the node's first move found them. The move and shot
// are those being searched from here, for the node below.
struct hard_ply_beams {
    const beam_record *of[2];  // red's and blue's record, or null when not yet wanted
    beam_record own[2];        // where records traced at this ply are kept
    hard_move move;            // the move into the node below (0: a pass)
    hard_shot shot;            // and its shot
    hard_threat_memo threats;  // the threats as one of the node's children counted them
    cell_set lines;            // the approaches of a pharaoh as one of them found them
    hard_move lines_move;      // the move into that child
    hard_shot lines_shot;      // and its shot
    uint8_t lines_of;          // the pharaoh's cell; 0: nothing known
    hard_touch_memo touch;     // the touching moves as one of its children found them
    int touching_count;        // -1: not found; else how many moves touch the mover's beam
    hard_move touching[HARD_MAX_MOVES];
    hard_shot touching_shots[HARD_MAX_MOVES];
};

struct hard_context {
    hard_grid board;  // the position searched, as built at the start of a move
    hard_table_entry table[1u << HARD_TABLE_BITS];
    hard_threat_entry threats[1u << HARD_THREAT_BITS];
    uint8_t generation;                    // this move's tag in the tables
    int variety_margin;                    // the seed's margin in the opening, else 0
    // Set by the opening book's maker, which reads the root's values: the
    // margin below the best within which they are exact (and the seed
    // chooses), in every position. 0, as the game and every level keep it:
    // the seed's own margin while every piece stands, else none.
    int exact_margin;
    hard_move killers[HARD_MAX_PLY][2];    // quiet moves that cut off, by ply
    hard_move winning[HARD_MAX_PLY];       // the move that last struck the other pharaoh, by ply
    int32_t history[2][GRID_CELLS][10];    // cut-offs by side, cell and kind

    int64_t nodes;       // positions visited, over every move searched here
    int64_t node_limit;  // nodes at which this move's search ends
    bool may_stop;       // false until the first iteration is done
    bool stopped;        // the budget ran out: the iteration is abandoned
    bool passed;         // the move into the next node is the side's pass
    int iteration;       // the depth of the root's present iteration
    // Set by whoever started the search, from another thread, when its
    // result is no longer wanted (the player quits): the search then stops
    // within a few hundred positions. Null: nobody will.
    const std::atomic<int> *interrupt;

    // The positions of the game before this move (with the side to move in
    // the key), and a filter of their keys' low bits that rules most keys
    // out at once.
    uint64_t game_keys[HARD_GAME_POSITIONS];
    int game_key_count;
    // Plies of the game since a piece was last taken, before the position
    // searched: set by whoever knows the game before each search (0 when
    // nobody does). A long quiet game makes the search want to take a piece,
    // or else to settle for a draw.
    int quiet_plies;
    int32_t root_material[4];  // the tallies' material at the root, by side
    int trailer;               // the side behind at the root, 0 when level
    uint64_t game_filter[16];
    uint64_t line_keys[HARD_MAX_PLY + 1];  // the positions on the line searched, by ply
    hard_ply_beams beams[HARD_MAX_PLY + 1];  // the beams of the line's positions, by ply

    hard_move_set root;                    // red's moves, best first
    int32_t values[HARD_MAX_MOVES];        // what an iteration learnt of each
    int32_t finished[HARD_MAX_MOVES];      // and the last finished one

    // What the last move's search found: its value from red's side, the
    // deepest iteration finished, the positions the finished iterations
    // searched, and how many root moves the seed chose among.
    int32_t root_score;
    int32_t root_depth;
    int64_t root_finished;
    int32_t root_choices;
};
