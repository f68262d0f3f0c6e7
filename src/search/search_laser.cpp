// A side's laser on the search board: it follows the beam cell by cell from
// the side's corner and removes the first piece it strikes.
#include "search/search_laser.h"

#include "search/search_ops.h"

// Fires the laser of `side` (1 red, else blue) on the grid. The piece struck
// is set to 0 and reported in `hit` (struck 1); when nothing is struck only
// hit->struck is written, so the other fields keep what they held. Keeps
// search_material up to date. Always returns 0.
int search_laser(int32_t *grid, int side, laser_hit *hit)
{
    return fire_search_laser(grid, side, hit);
}
