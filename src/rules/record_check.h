// Reading a record as every reader of one must: the moves by the rules (as
// read_record does), and the start through the board checks the layout
// checker and the save use, so that replay, the Replay screen and a
// continued record all refuse what the checker refuses.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include "rules/record_text.h"

int record_start_problem(const game_record *r, char *why, size_t why_size);
int read_checked_record(FILE *file, game_record *r, int *line, char *why, size_t why_size);
