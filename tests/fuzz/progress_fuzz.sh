#!/usr/bin/env bash
# Fuzzes the reader of the player's puzzle progress file for about 20 seconds (see fuzz_run.bash).
source "$(dirname "$0")/fuzz_run.bash"
fuzz_run progress
