// Checks a layout file byte for byte as load_layout reads it and says what
// is wrong with it: the reader is lenient and never complains itself.
#pragma once

#include <stdio.h>

int check_layout(const char *path, FILE *out);
int check_layout_stream(FILE *file, const char *name, FILE *out);
