// The game's entry point: the start-up and the title screens, then the event
// loop until the players leave. The command line is not read.
#include "game/loop.h"

int main(int, char **)
{
    int status = start_game();
    if (status >= 0)
        return status;
    return run_loop();
}
