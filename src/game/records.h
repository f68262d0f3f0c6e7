// The record of every game, kept in the player's data folder when the
// records option is on: one small file a game in games/, the newest 100
// kept, written whole after every turn like the save, under a name no
// other copy of the game can take.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "rules/record_text.h"

#define RECORDS_KEPT 100


int move_made(const piece_record *before, const piece_record *moved, int side, int *kind);
void record_begin();
void record_turn(const piece_record *before, const piece_record *moved, int side, int removed);
void record_take_back(int turns);
void record_redo(int turns);
int record_finish();
const char *current_record_name();
void record_end(int result);
int newest_record_path(char *out, size_t size);
int load_newest_record(game_record *r, int *line, char *why, size_t why_size);
int kept_record_path(int k, char *out, size_t size);
int kept_record_count();
int load_kept_record(int k, game_record *r, int *line, char *why, size_t why_size);
