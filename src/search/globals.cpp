// The search layer's shared state, defined once here and declared in
// search/globals.h.
#include "search/globals.h"

#include <string.h>
#include <time.h>

int32_t game_board[GRID_CELLS];          // rebuilt at every computer move
search_material_counts search_material;  // recounted with the board

killer_pair k_moves[KILLER_DEPTHS];        // reset at every computer move
int32_t killer_move_index[KILLER_DEPTHS];  // the slot each depth fills next

int64_t search_nodes;       // over the whole run
int32_t search_root_score;  // of the last move chosen
unsigned (*search_seed_source)() = seed_from_clock;
int search_self_check;      // off in the game
libc_random search_random;  // seeded at every computer move

int64_t easy_nodes;  // over the whole run

hard_grid hard_shared;  // rebuilt at every hard move made through choose_hard_move
uint8_t (&hard_cells)[GRID_CELLS] = hard_shared.cells;
uint64_t &hard_key = hard_shared.key;
cell_set (&hard_men)[4] = hard_shared.men;
hard_tally &hard_count = hard_shared.count;
hard_context hard_shared_context;  // 8 MiB of table, zeroed
int64_t hard_nodes;  // over the whole run
int32_t hard_root_score;
int32_t hard_root_depth;
int32_t hard_root_choices;
int64_t hard_root_finished;
int hard_self_check;  // off in the game

// The game seeds each computer move with the clock, so two moves in the same
// second search alike.
unsigned seed_from_clock()
{
    return (unsigned)time(NULL);
}

// Puts the search back as the program starts: no board, no killers, no
// counts, the clock as the seed and no self-check. Changes every variable
// above.
void reset_search_state()
{
    memset(game_board, 0, sizeof game_board);
    memset(&search_material, 0, sizeof search_material);
    memset(k_moves, 0, sizeof k_moves);
    memset(killer_move_index, 0, sizeof killer_move_index);
    search_nodes = 0;
    search_root_score = 0;
    search_seed_source = seed_from_clock;
    search_self_check = 0;
    memset(&search_random, 0, sizeof search_random);
    easy_nodes = 0;
    memset(&hard_shared, 0, sizeof hard_shared);
    hard_nodes = 0;
    hard_root_score = hard_root_depth = hard_root_choices = 0;
    hard_root_finished = 0;
    hard_self_check = 0;
}
