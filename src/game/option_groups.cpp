// Which heading each option is shown under on the options screen. The
// file keeps its own order; only the screen groups them.
#include "game/option_groups.h"

// The heading of each group as the screen writes it.
static const char *const group_headings[GROUP_COUNT] = {
    "PLAY", "AIDS", "SCREEN AND SOUND", "BUTTONS",
};

// Each option's group: play is the game and its rules and what the title
// offers; aids help a player see and learn; screen and sound are how the
// game looks and sounds; buttons are the ways it is worked.
static const struct {
    int option, group;
} option_placing[] = {
    {OPTION_SHOW_MOVES, GROUP_AIDS},       {OPTION_UNDO, GROUP_PLAY},
    {OPTION_RESUME, GROUP_PLAY},           {OPTION_LEVEL, GROUP_PLAY},
    {OPTION_TOUCH_PLAY, GROUP_BUTTONS},    {OPTION_MENU_KEYS, GROUP_BUTTONS},
    {OPTION_SOUND, GROUP_SCREEN},          {OPTION_GAME_MENU, GROUP_PLAY},
    {OPTION_SCALE, GROUP_SCREEN},          {OPTION_FULLSCREEN, GROUP_SCREEN},
    {OPTION_POINTER, GROUP_SCREEN},        {OPTION_PLAYER_SIDE, GROUP_PLAY},
    {OPTION_RECORDS, GROUP_PLAY},          {OPTION_LASER_GUIDE, GROUP_AIDS},
    {OPTION_SHOW_LEGAL, GROUP_AIDS},       {OPTION_HINTS, GROUP_AIDS},
    {OPTION_BOARD_EDITOR, GROUP_PLAY},     {OPTION_PUZZLES, GROUP_PLAY},
    {OPTION_REPETITION_DRAW, GROUP_PLAY},  {OPTION_CONFIRM, GROUP_PLAY},
    {OPTION_ANIMATION_SPEED, GROUP_SCREEN}, {OPTION_VOLUME, GROUP_SCREEN},
    {OPTION_STATUS_LINE, GROUP_AIDS},      {OPTION_COORDINATES, GROUP_AIDS},
    {OPTION_REPLAY_LIST, GROUP_PLAY},      {OPTION_MOVE_LIST, GROUP_AIDS},
    {OPTION_TITLE_SIDE, GROUP_BUTTONS},    {OPTION_REVIEW, GROUP_AIDS},
};

// The group an option is placed in, or -1 for one not placed yet.
int option_group(int option)
{
    for (const auto &p : option_placing)
        if (p.option == option)
            return p.group;
    return -1;
}

// The group an option is shown under: one not placed yet goes under play,
// so a new option is never missing from the screen.
static int shown_group(int option)
{
    int group = option_group(option);
    return group < 0 ? GROUP_PLAY : group;
}

// The words of a group's heading.
const char *option_group_heading(int group)
{
    return group >= 0 && group < GROUP_COUNT ? group_headings[group] : "";
}

// Fills entries with the screen's list: each group's heading followed by
// its options in the file's order. Returns the number of entries
// (OPTION_ENTRIES).
int option_entries(int entries[OPTION_ENTRIES])
{
    int n = 0;
    for (int group = 0; group < GROUP_COUNT; group++) {
        entries[n++] = OPTION_HEADING(group);
        for (int option = 0; option < OPTION_COUNT; option++)
            if (shown_group(option) == group)
                entries[n++] = option;
    }
    return n;
}

// The group of an entry, heading or option.
int entry_group(int entry)
{
    return entry < 0 ? -1 - entry : shown_group(entry);
}
