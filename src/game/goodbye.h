// The common end of a normal game, wherever play ends.
#pragma once

void say_goodbye();
