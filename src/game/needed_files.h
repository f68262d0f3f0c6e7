// Checking at start-up that the files a game needs are there and usable.
#pragma once

int report_missing_files();
