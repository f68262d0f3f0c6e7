// A puzzle: a position in the layout format with the side to move, then a
// few name=value lines saying what the side to move must do ("goal=win 2":
// remove the other pharaoh within two of its own turns, whatever the
// defence), what the puzzle is called and, when it has one, a hint.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "core/position.h"

#define PUZZLE_GOAL_MAX 4     // the longest win a puzzle asks for
#define PUZZLE_TITLE_MAX 60   // characters of a title, as one line of the list
#define PUZZLE_HINT_MAX 180   // characters of a hint, or of a lesson's words
#define PUZZLE_WHY_MAX 200    // the words saying why a file is refused

// The move kinds by the words a puzzle's first= line uses, in move_kind's
// numbering (the steps, then the two turns).
#define PUZZLE_MOVE_WORDS 10
extern const char *const puzzle_move_words[PUZZLE_MOVE_WORDS];

// A lesson is a puzzle file with goal=lesson: its hint= line is what it
// teaches, and its first= move completes it.
#define PUZZLE_LESSON 0

struct puzzle {
    position start;                    // the side to move is the solver
    int32_t layout;                    // the header's layout word
    int32_t goal;                      // win within this many of its own turns;
                                       // PUZZLE_LESSON for a lesson
    char title[PUZZLE_TITLE_MAX + 1];
    char hint[PUZZLE_HINT_MAX + 1];    // empty when the file has none
    int32_t first_x, first_y;          // the square of the one winning first move;
    int32_t first_kind;                // its move kind; -1 when the file names none
    int32_t defences;                  // the difficulty's second figure; -1 when none
};

int read_puzzle(const char *path, puzzle *out, int *line, char *why, size_t why_size);
// Reads and checks a puzzle file. Returns 0, or -1 with the line the fault
// is on (0 when the file cannot be read at all) and why in `why`; *out is
// written only when the whole file holds.
int read_puzzle_text(const char *text, size_t length, puzzle *out, int *line, char *why,
                     size_t why_size);
// The same for a file's bytes already in memory.
int write_puzzle(FILE *file, const puzzle *p);
// Writes the puzzle in the form read_puzzle reads; 0, or -1 when it fails.
