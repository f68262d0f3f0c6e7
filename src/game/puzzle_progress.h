// Which lessons and puzzles the player has done:
// $XDG_DATA_HOME/laserboard/puzzles.txt, one file's path under data/ a line
// ("puzzles/win2-01.txt"), written whole like the save.
#pragma once

#include <stddef.h>

#define PUZZLES_MAX 128        // puzzle files in data/puzzles that the list shows
#define PUZZLE_NAME_MAX 40     // the longest file name kept
#define PROGRESS_FILE_MAX (16 * 1024)  // the longest progress file read

// The shipped lessons, then the puzzles, each sorted by name (which is by
// difficulty), and which of them are done.
struct puzzle_shelf {
    int count;
    char names[PUZZLES_MAX][PUZZLE_NAME_MAX];
    bool solved[PUZZLES_MAX];
};

int load_puzzle_shelf(puzzle_shelf *shelf);
// Lists data/lessons/*.txt and data/puzzles/*.txt and reads the progress file into solved[];
// returns how many puzzles there are.
int mark_solved(puzzle_shelf *shelf, int which);
// Marks puzzle `which` solved and writes the progress file; 0, or -1 when
// it cannot be written (said once on standard error).
void read_puzzle_progress(const char *text, size_t size, puzzle_shelf *shelf);
// Marks solved each puzzle of the shelf that a whole line of `text` names;
// anything else in the text (a damaged line, a puzzle no longer shipped) is passed over.
