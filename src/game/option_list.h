// The player's options by number, for the options table (game/options.h)
// and the values the game plays with (game/globals.h).
#pragma once

// The options, in the order of the options file and the options screen.
enum {
    OPTION_SHOW_MOVES = 0,  // hold the beam, mark the last move
    OPTION_UNDO,            // take moves back
    OPTION_RESUME,          // save after every turn, offer to continue
    OPTION_LEVEL,           // the computer's strength: 0 normal, 1 hard, 2 expert, 3 easy
    OPTION_TOUCH_PLAY,      // touches on the board select, move and turn
    OPTION_MENU_KEYS,       // a focus ring and keys on the title, menus and pop-up
    OPTION_SOUND,           // short sound effects
    OPTION_GAME_MENU,       // Escape opens a menu in play; resign, draw, back to the title
    OPTION_SCALE,           // the window's size: value + 1 times 320x240
    OPTION_FULLSCREEN,      // the game fills the screen
    OPTION_POINTER,         // the mouse pointer is shown
    OPTION_PLAYER_SIDE,     // the one player's colour: 0 blue, 1 red
    OPTION_RECORDS,         // keep a record of every game, and replay the last
    OPTION_LASER_GUIDE,     // show where the mover's laser would run
    OPTION_SHOW_LEGAL,      // mark where the selected piece may go
    OPTION_HINTS,           // the hard level's move on request
    OPTION_BOARD_EDITOR,    // EDIT on the title: set up, save and play boards of one's own
    OPTION_PUZZLES,         // PUZZLES on the title: puzzles and lessons
    OPTION_REPETITION_DRAW, // a position standing for the third time draws, without the menu
    OPTION_CONFIRM,         // resign, restart and change board ask "Sure?" first
    OPTION_ANIMATION_SPEED, // the beam's pace and the marks' pauses: normal, slow, fast, instant
    OPTION_VOLUME,          // the sounds' loudness: value 0 is 10 (full), then 9 down to 0
    OPTION_STATUS_LINE,     // the side strips show the lost pieces and the move number
    OPTION_COORDINATES,     // column letters and row numbers at the board's edge
    OPTION_REPLAY_LIST,     // Replay opens on the list of kept games
    OPTION_MOVE_LIST,       // m in play opens the page of the moves so far
    OPTION_TITLE_SIDE,      // the title's pharaoh (or c) switches the one player's colour
    OPTION_REVIEW,          // Replay judges every move with the hard level
    OPTION_COUNT
};
