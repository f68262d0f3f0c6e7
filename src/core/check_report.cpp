// Gathers a layout check's problems and prints them as "PATH:LINE: TEXT".
#include "core/check_report.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

struct reported_problem {
    int line;
    char text[REPORT_TEXT];
    bool folded;  // printed as part of an earlier line's fold
    bool serious; // it changes the game; a note (bytes the game never reads) does not
};

static reported_problem problems[REPORT_MAX];  // in the order they were found
static int problem_count;

// Forgets every problem gathered so far; changes problems and problem_count.
void report_clear()
{
    problem_count = 0;
}

// Adds one problem to the list; changes problems and problem_count. A
// problem beyond REPORT_MAX is dropped.
static void add_problem(int line, bool serious, const char *format, va_list args)
{
    if (problem_count >= REPORT_MAX)
        return;
    reported_problem &p = problems[problem_count++];
    p.line = line;
    p.folded = false;
    p.serious = serious;
    vsnprintf(p.text, sizeof p.text, format, args);
}

// Adds one problem found on a line of the file, one that changes the game
// the file gives; changes problems and problem_count.
void report_add(int line, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    add_problem(line, true, format, args);
    va_end(args);
}

// Adds a note: something worth saying that leaves the game as the file
// means it (bytes after the last record); changes problems and problem_count.
void report_note(int line, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    add_problem(line, false, format, args);
    va_end(args);
}

// The line of the first problem, in line order, that changes the game, with
// its text copied into text; -1 when there is none. Asked after report_print.
int report_first_serious(char *text, size_t size)
{
    for (int i = 0; i < problem_count; i++)
        if (problems[i].serious) {
            snprintf(text, size, "%s", problems[i].text);
            return problems[i].line;
        }
    return -1;
}

// Orders the problems by line, keeping the order of finding within a line
// (the reader's byte order); changes problems.
static void sort_by_line()
{
    for (int i = 1; i < problem_count; i++) {
        reported_problem p = problems[i];
        int j = i;
        for (; j > 0 && problems[j - 1].line > p.line; j--)
            problems[j] = problems[j - 1];
        problems[j] = p;
    }
}

// Prints every problem in line order (nowhere when out is null) and returns
// the number of lines printed. A problem whose text repeats on the same line or on the lines
// right after it (a file with tabs between all its fields) is printed once
// with the count and the lines it covers; changes problems (the folds).
int report_print(const char *path, FILE *out)
{
    sort_by_line();
    int printed = 0;
    for (int i = 0; i < problem_count; i++) {
        reported_problem &p = problems[i];
        if (p.folded)
            continue;
        int times = 1, last = p.line;
        for (int j = i + 1; j < problem_count && problems[j].line <= last + 1; j++)
            if (!problems[j].folded && strcmp(problems[j].text, p.text) == 0) {
                problems[j].folded = true;
                times++;
                last = problems[j].line;
            }
        if (out && times == 1)
            fprintf(out, "%s:%d: %s\n", path, p.line, p.text);
        else if (out && last == p.line)
            fprintf(out, "%s:%d: %s (%d times on this line)\n", path, p.line, p.text, times);
        else if (out)
            fprintf(out, "%s:%d: %s (%d times, lines %d to %d)\n", path, p.line, p.text, times,
                    p.line, last);
        printed++;
    }
    return printed;
}
