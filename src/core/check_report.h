// The problems a layout check finds, gathered so that they print in line
// order, one line each, with the same fault on neighbouring lines folded
// into one line.
#pragma once

#include <stddef.h>
#include <stdio.h>

// A check finds at most 9 problems in each of the 26 records and a few dozen
// about the header and the board, so this is never the limit in practice.
#define REPORT_MAX 320
#define REPORT_TEXT 200

void report_clear();
void report_add(int line, const char *format, ...) __attribute__((format(printf, 2, 3)));
void report_note(int line, const char *format, ...) __attribute__((format(printf, 2, 3)));
int report_first_serious(char *text, size_t size);
int report_print(const char *path, FILE *out);
