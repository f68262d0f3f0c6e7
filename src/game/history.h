// Taking moves back: the position before every finished turn, kept in a
// fixed ring that holds a whole game; when it is full the oldest turns are
// forgotten, never the newest.
#pragma once

#include <stdint.h>

#include "core/state.h"
#include "game/globals.h"

void clear_history();
void note_turn_start(int by_computer);
void remember_turn();
int take_back_turn();
int redo_turn();
