// The search board: 12 grid rows of 10 cells, one signed code per square
// (red negative, blue positive) inside a frame of BORDER cells.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "search/grid.h"

void build_search_board(const piece_record *pieces);
int neighbour_code(const int32_t *grid, int dir, int row, int col);
int make_move(int32_t *grid, int row, int col, int code, int kind);
void unmake_move(int32_t *grid, int row, int col, int code, int kind,
                 int hit_row, int hit_col, int hit_code, int hit_struck);

int piece_code(int kind, int side, int facing);
int turned_code(int code, int kind);
int step_refused(int code, int kind, int cell);
void material_take(int code, int cell, int sign);
void recount_material(const int32_t *grid);
