// The player's options and the options file: one `name=value` a line. Lines
// the game does not know are kept as they were when the file is rewritten,
// so a newer or older version's options survive this one.
#include "game/options.h"

#include <errno.h>
#include <string.h>

#include "game/user_files.h"

const option_entry option_table[OPTION_COUNT] = {
    {"show_moves", {"off", "on"}, "--show-moves", "--no-show-moves", NULL},
    {"undo", {"off", "on"}, "--undo", "--no-undo", NULL},
    {"resume", {"off", "on"}, "--resume", "--no-resume", NULL},
    {"level", {"normal", "hard"}, NULL, NULL, "--level="},
    {"touch_play", {"off", "on"}, "--touch-play", "--no-touch-play", NULL},
    {"menu_keys", {"off", "on"}, "--menu-keys", "--no-menu-keys", NULL},
    {"sound", {"off", "on"}, "--sound", "--no-sound", NULL},
    {"scale", {"1", "2", "3", "4"}, NULL, NULL, "--scale="},
    {"fullscreen", {"off", "on"}, "--fullscreen", "--no-fullscreen", NULL},
    {"pointer", {"off", "on"}, "--pointer", "--no-pointer", NULL},
};

int32_t option_value[OPTION_COUNT];   // the options this run plays with
int32_t option_saved[OPTION_COUNT];   // the options as the file has them
int32_t option_forced[OPTION_COUNT];  // set by a flag: this run only
int32_t desktop_start = 0;            // --desktop was given

// What --desktop turns on for its run, besides a window fitted to the
// screen: what a player with a mouse and a keyboard wants.
static const int desktop_options[] = {OPTION_POINTER, OPTION_TOUCH_PLAY, OPTION_MENU_KEYS,
                                      OPTION_SHOW_MOVES};

// Every option back to its default, nothing forced.
void reset_options()
{
    for (int i = 0; i < OPTION_COUNT; i++)
        option_value[i] = option_saved[i] = option_forced[i] = 0;
    desktop_start = 0;
}

// The options file: $XDG_CONFIG_HOME/laserboard/options. Returns 0, or -1
// when there is no folder to keep it in.
int options_file_path(char *out, size_t size)
{
    return user_file_path(out, size, USER_CONFIG, "options");
}

// The option whose name is the n bytes at text, or -1.
static int option_named(const char *text, size_t n)
{
    for (int i = 0; i < OPTION_COUNT; i++)
        if (strlen(option_table[i].name) == n && memcmp(option_table[i].name, text, n) == 0)
            return i;
    return -1;
}

// How many values option i has.
int option_value_count(int option)
{
    int n = 0;
    while (n < OPTION_VALUES && option_table[option].values[n])
        n++;
    return n;
}

// The value that option i calls text, or -1.
static int value_named(int i, const char *text)
{
    for (int v = 0; v < option_value_count(i); v++)
        if (strcmp(option_table[i].values[v], text) == 0)
            return v;
    return -1;
}

// A player's option as chosen on the options screen: it holds for this run
// and is what the file will keep.
void set_option(int option, int32_t value)
{
    if (option < 0 || option >= OPTION_COUNT || value < 0 || value >= option_value_count(option))
        return;
    option_value[option] = option_saved[option] = value;
    option_forced[option] = 0;
}

// Reads one line into buf (at most size - 1 bytes, the line feed dropped).
// Returns 1 for a line, 0 at the end of the file; *whole is 0 when the line
// was longer than buf, in which case the rest is left for the next call.
static int read_line(FILE *file, char *buf, size_t size, int *whole)
{
    if (!fgets(buf, (int)size, file))
        return 0;
    size_t n = strlen(buf);
    *whole = n > 0 && buf[n - 1] == '\n';
    if (*whole)
        buf[n - 1] = '\0';
    else if (feof(file))
        *whole = 1;  // the last line of a file without a final line feed
    return 1;
}

// The option a whole line sets, or -1 for a line we do not know; *value is
// the value, -1 when the line names the option with a value it does not have.
static int parse_line(const char *line, int *value)
{
    const char *eq = strchr(line, '=');
    if (!eq)
        return -1;
    int i = option_named(line, (size_t)(eq - line));
    if (i >= 0)
        *value = value_named(i, eq + 1);
    return i;
}

// Reads the options file at path into option_saved and option_value. A
// missing file leaves the defaults; a bad value is reported on stderr with
// its line number and read as the default. Returns 0, or -1 with errno set
// when the file exists but cannot be read.
int load_options(const char *path)
{
    FILE *file = fopen(path, "r");
    if (!file)
        return errno == ENOENT ? 0 : -1;
    char line[256];
    int whole = 1, number = 0, starts_line = 1;
    while (read_line(file, line, sizeof line, &whole)) {
        // The tail of an over-long line is not a line of its own.
        int first_piece = starts_line;
        starts_line = whole;
        if (!first_piece)
            continue;
        number++;
        int value = 0, i = whole ? parse_line(line, &value) : -1;
        if (i < 0)
            continue;
        if (value < 0) {
            fprintf(stderr, "%s:%d: %s cannot be '%s'; playing with %s=%s\n", path, number,
                    option_table[i].name, strchr(line, '=') + 1, option_table[i].name,
                    option_table[i].values[0]);
            value = 0;
        }
        option_saved[i] = value;
        if (!option_forced[i])
            option_value[i] = value;
    }
    // A read that fails part way (a folder where the file belongs, a bad
    // disk) is not the end of the file; the caller says why, so errno is
    // kept past fclose.
    int failed = ferror(file);
    int why = errno;
    fclose(file);
    errno = why;
    return failed ? -1 : 0;
}

// What save_options hands to replace_file: the old file, if any.
struct options_rewrite {
    FILE *old;
};

// Writes the new options file: every line of the old one in its place, the
// lines of our options with their saved values, then our options that the
// old file did not name. Returns 0 when all of it reached the file.
static int write_options(const char *temp_path, void *context)
{
    FILE *old = ((options_rewrite *)context)->old;
    FILE *file = fopen(temp_path, "w");
    if (!file)
        return -1;
    int written[OPTION_COUNT] = {0};
    if (old) {
        char line[256];
        int whole = 1, starts_line = 1;
        while (read_line(old, line, sizeof line, &whole)) {
            int first_piece = starts_line;
            starts_line = whole;
            int value = 0, i = (first_piece && whole) ? parse_line(line, &value) : -1;
            if (i >= 0 && !written[i]) {
                fprintf(file, "%s=%s\n", option_table[i].name,
                        option_table[i].values[option_saved[i]]);
                written[i] = 1;
            } else if (i < 0) {
                fputs(line, file);
                if (whole)
                    fputc('\n', file);
            }
            // A second line for one of our options would only contradict
            // the first, so it goes.
        }
    }
    for (int i = 0; i < OPTION_COUNT; i++)
        if (!written[i])
            fprintf(file, "%s=%s\n", option_table[i].name,
                    option_table[i].values[option_saved[i]]);
    bool failed = ferror(file) != 0 || (old && ferror(old));
    if (fclose(file) != 0)
        failed = true;
    return failed ? -1 : 0;
}

// Writes option_saved to the options file at path, keeping its other lines,
// and replacing the file only once the new one is complete. Returns 0, or
// -1 with errno telling why.
int save_options(const char *path)
{
    options_rewrite rewrite = {fopen(path, "r")};
    int result = replace_file(path, write_options, &rewrite);
    int why = errno;
    if (rewrite.old)
        fclose(rewrite.old);
    errno = why;
    return result;
}

// Prints how the game is started.
void print_usage(FILE *to)
{
    fputs("usage: laserboard [OPTION]...\n"
          "Options override the options file for this run only:\n",
          to);
    for (int i = 0; i < OPTION_COUNT; i++) {
        const option_entry &o = option_table[i];
        if (o.flag_value) {
            fprintf(to, "  %s%s", o.flag_value, o.values[0]);
            for (int v = 1; v < option_value_count(i); v++)
                fprintf(to, "|%s", o.values[v]);
            fputc('\n', to);
        } else
            fprintf(to, "  %s, %s\n", o.flag_on, o.flag_off);
    }
    fputs("  --desktop   for this run: the window as large as the screen allows, the\n"
          "              pointer, touch play, menu keys and show moves\n",
          to);
    fputs("  --help    show this and leave\n", to);
}

// Applies one flag; 0 when it is not one of ours.
static int apply_flag(const char *arg)
{
    if (strcmp(arg, "--desktop") == 0) {
        for (int option : desktop_options) {
            option_value[option] = 1;
            option_forced[option] = 1;
        }
        desktop_start = 1;
        return 1;
    }
    for (int i = 0; i < OPTION_COUNT; i++) {
        const option_entry &o = option_table[i];
        int value = -1;
        if (o.flag_on && strcmp(arg, o.flag_on) == 0)
            value = 1;
        else if (o.flag_off && strcmp(arg, o.flag_off) == 0)
            value = 0;
        else if (o.flag_value && strncmp(arg, o.flag_value, strlen(o.flag_value)) == 0)
            value = value_named(i, arg + strlen(o.flag_value));
        else
            continue;
        if (value < 0)
            return 0;
        option_value[i] = value;
        option_forced[i] = 1;
        return 1;
    }
    return 0;
}

// Reads the command line into option_value and option_forced. Returns
// OPTIONS_PLAY, OPTIONS_HELP_SHOWN after printing the usage on stdout, or
// OPTIONS_BAD_ARGUMENT after naming the argument and the usage on stderr.
int parse_option_flags(int argc, char **argv)
{
    for (int a = 1; a < argc; a++) {
        if (strcmp(argv[a], "--help") == 0) {
            print_usage(stdout);
            return OPTIONS_HELP_SHOWN;
        }
        if (!apply_flag(argv[a])) {
            fprintf(stderr, "laserboard: unknown option '%s'\n", argv[a]);
            print_usage(stderr);
            return OPTIONS_BAD_ARGUMENT;
        }
    }
    return OPTIONS_PLAY;
}
