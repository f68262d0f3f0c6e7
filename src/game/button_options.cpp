// Reading the button map's lines of the options file. The options screen
// does not show them and the file's rewrite keeps them as they are, since
// they are not in the options table: a porter or a player writes them.
#include "game/button_options.h"

#include <string.h>

#include "screen/buttons.h"
#include "screen/globals.h"

// The name of each job's line.
static const char *const button_line_names[BUTTON_JOBS] = {
    "button_confirm", "button_turn_left", "button_turn_right",
    "button_undo",    "button_back",      "button_quit",    "button_hint",
    "button_redo",
};

// The job whose line name is the n bytes at text, or -1.
static int job_named(const char *text, long n)
{
    for (int job = 0; job < BUTTON_JOBS; job++)
        if ((long)strlen(button_line_names[job]) == n && memcmp(button_line_names[job], text, n) == 0)
            return job;
    return -1;
}

// The buttons a value names: numbers 0 to 31 apart by commas, blanks
// allowed around them. -1 for anything else, an empty list included.
static long long button_set(const char *text, long n)
{
    long long set = 0;
    long i = 0;
    for (;;) {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            i++;
        int digits = 0, value = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9' && digits < 3) {
            value = value * 10 + (text[i++] - '0');
            digits++;
        }
        if (digits == 0 || value >= BUTTON_NUMBERS)
            return -1;
        set |= 1ll << value;
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
            i++;
        if (i == n)
            return set;
        if (text[i++] != ',')
            return -1;
    }
}

// Reads one line of the options file if it is a button line
// (`button_quit=9`), into button_map; a bad list leaves the job with the
// buttons it had. Returns 1 for a button line read, -1 for one with a bad
// list (*name is then its job's line name), 0 for any other line.
int read_button_line(const char *text, long length, const char **name)
{
    const char *eq = (const char *)memchr(text, '=', (size_t)length);
    if (!eq)
        return 0;
    const char *name_start = text, *name_end = eq;
    while (name_start < name_end && (*name_start == ' ' || *name_start == '\t'))
        name_start++;
    while (name_end > name_start && (name_end[-1] == ' ' || name_end[-1] == '\t'))
        name_end--;
    int job = job_named(name_start, name_end - name_start);
    if (job < 0)
        return 0;
    long long set = button_set(eq + 1, length - (eq + 1 - text));
    if (set < 0) {
        *name = button_line_names[job];
        return -1;
    }
    button_map[job] = (uint32_t)set;
    return 1;
}
