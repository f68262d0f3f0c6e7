// Finding the game's data/ folder, and making sure what it needs is there.
#pragma once

#include <stddef.h>

int enter_data_folder(const char *executable);
int report_missing_files();
