// The options screen's groups: every option sits under one heading, and
// the screen lists the groups in turn, each in the options file's order.
#pragma once

#include "game/option_list.h"

// The headings, in the order the screen shows them.
enum { GROUP_PLAY = 0, GROUP_AIDS, GROUP_SCREEN, GROUP_BUTTONS, GROUP_COUNT };

// What the screen lists: every option and a heading before each group.
#define OPTION_ENTRIES (OPTION_COUNT + GROUP_COUNT)

// An entry of the list is an option (0 and up) or a group's heading,
// written OPTION_HEADING(group).
#define OPTION_HEADING(group) (-1 - (group))

int option_group(int option);
const char *option_group_heading(int group);
int option_entries(int entries[OPTION_ENTRIES]);
int entry_group(int entry);
