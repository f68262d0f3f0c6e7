// Which puzzles the player has solved: $XDG_DATA_HOME/laserboard/puzzles.txt,
// one puzzle's file name a line, written whole like the save.
#pragma once

#define PUZZLES_MAX 128        // puzzle files in data/puzzles that the list shows
#define PUZZLE_NAME_MAX 40     // the longest file name kept

// The shipped puzzles, sorted by name (which is by difficulty), and which
// of them are solved.
struct puzzle_shelf {
    int count;
    char names[PUZZLES_MAX][PUZZLE_NAME_MAX];
    bool solved[PUZZLES_MAX];
};

int load_puzzle_shelf(puzzle_shelf *shelf);
// Lists data/puzzles/*.txt and reads the progress file into solved[];
// returns how many puzzles there are.
int mark_solved(puzzle_shelf *shelf, int which);
// Marks puzzle `which` solved and writes the progress file; 0, or -1 when
// it cannot be written (said once on standard error).
