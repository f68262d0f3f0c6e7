// Reading the events of play.
#pragma once

#include <SDL.h>

void drop_queued_touches();
