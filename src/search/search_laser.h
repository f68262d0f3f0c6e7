// A side's laser on the search board.
#pragma once

#include <stdint.h>

#include "search/board.h"

int search_laser(int32_t *grid, int side, laser_hit *hit);
