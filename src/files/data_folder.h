// Finding the game's data/ folder.
#pragma once

#include <stddef.h>

int enter_data_folder(const char *executable);

