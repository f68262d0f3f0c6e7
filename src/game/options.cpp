// The player's options and the options file: one `name=value` a line. Lines
// the game does not know are kept as they were when the file is rewritten,
// so a newer or older version's options survive this one.
#include "game/globals.h"
#include "game/options.h"

#include <errno.h>
#include <string.h>
#include <strings.h>

#include "files/regular_file.h"
#include "files/user_files.h"
#include "game/button_options.h"
#include "screen/buttons.h"

const option_entry option_table[OPTION_COUNT] = {
    {"show_moves", {"off", "on"}, "--show-moves", "--no-show-moves", NULL},
    {"undo", {"off", "on"}, "--undo", "--no-undo", NULL},
    {"resume", {"off", "on"}, "--resume", "--no-resume", NULL},
    {"level", {"normal", "hard", "expert", "easy"}, NULL, NULL, "--level="},
    {"touch_play", {"off", "on"}, "--touch-play", "--no-touch-play", NULL},
    {"menu_keys", {"off", "on"}, "--menu-keys", "--no-menu-keys", NULL},
    {"sound", {"off", "on"}, "--sound", "--no-sound", NULL},
    {"game_menu", {"off", "on"}, "--game-menu", "--no-game-menu", NULL},
    {"scale", {"1", "2", "3", "4"}, NULL, NULL, "--scale="},
    {"fullscreen", {"off", "on"}, "--fullscreen", "--no-fullscreen", NULL},
    {"pointer", {"off", "on"}, "--pointer", "--no-pointer", NULL},
    {"player_side", {"blue", "red"}, "--play-red", "--play-blue", NULL},
    {"records", {"off", "on"}, "--records", "--no-records", NULL},
    {"laser_guide", {"off", "on"}, "--laser-guide", "--no-laser-guide", NULL},
    {"show_legal", {"off", "on"}, "--show-legal", "--no-show-legal", NULL},
    {"hints", {"off", "on"}, "--hints", "--no-hints", NULL},
    {"board_editor", {"off", "on"}, "--board-editor", "--no-board-editor", NULL},
    {"puzzles", {"off", "on"}, "--puzzles", "--no-puzzles", NULL},
    {"repetition_draw", {"off", "on"}, "--repetition-draw", "--no-repetition-draw", NULL},
    {"confirm", {"off", "on"}, "--confirm", "--no-confirm", NULL},
    {"animation_speed", {"normal", "slow", "fast", "instant"}, NULL, NULL, "--animation-speed="},
    // Full volume is the default, as the sounds have always played; each
    // press on the options screen turns it one step down.
    {"volume", {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}, NULL, NULL, "--volume="},
    {"status_line", {"off", "on"}, "--status-line", "--no-status-line", NULL},
    {"coordinates", {"off", "on"}, "--coordinates", "--no-coordinates", NULL},
    {"replay_list", {"off", "on"}, "--replay-list", "--no-replay-list", NULL},
    {"move_list", {"off", "on"}, "--move-list", "--no-move-list", NULL},
    {"title_side", {"off", "on"}, "--title-side", "--no-title-side", NULL},
    {"review", {"off", "on"}, "--review", "--no-review", NULL},
};

// What --desktop turns on for its run, besides a window fitted to the
// screen: what a player with a mouse and a keyboard wants.
static const int desktop_options[] = {OPTION_POINTER, OPTION_TOUCH_PLAY, OPTION_MENU_KEYS,
                                      OPTION_SHOW_MOVES, OPTION_CONFIRM, OPTION_STATUS_LINE,
                                      OPTION_REPLAY_LIST, OPTION_TITLE_SIDE};

// Every option back to its default, nothing forced.
void reset_options()
{
    for (int i = 0; i < OPTION_COUNT; i++)
        play_options.value[i] = play_options.saved[i] = play_options.forced[i] = 0;
    play_options.desktop_start = 0;
    reset_buttons();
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
    while (n < OPTION_MAX_VALUES && option_table[option].values[n])
        n++;
    return n;
}

// The values of an option in words, for messages: "off or on", "normal,
// hard, expert or easy".
static const char *values_in_words(int option, char *out, size_t size)
{
    out[0] = '\0';
    int count = option_value_count(option);
    for (int v = 0; v < count; v++)
        snprintf(out + strlen(out), size - strlen(out), "%s%s",
                 v == 0 ? "" : v == count - 1 ? " or " : ", ", option_table[option].values[v]);
    return out;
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
    play_options.value[option] = play_options.saved[option] = value;
    play_options.forced[option] = 0;
}

// The options file as read: kept whole in memory (it is a few dozen bytes;
// OPTIONS_FILE_MAX bounds it), so that a line is a run of bytes with a
// length and a zero byte or a long line can never split or join lines.
static char options_text[OPTIONS_FILE_MAX + 1];

// Reads the regular file at path into options_text. Returns its length, 0
// for a missing file, or -1 with errno set (EISDIR for a folder, EINVAL for
// a FIFO or a device, EFBIG for one too large, as read_problem() says).
static long read_options_text(const char *path)
{
    FILE *file = open_regular_file(path, OPTIONS_FILE_MAX);
    if (!file)
        return errno == ENOENT ? 0 : -1;
    size_t n = fread(options_text, 1, sizeof options_text, file);
    int failed = ferror(file), why = errno;
    fclose(file);
    if (failed) {
        set_read_problem("%s", strerror(why));
        errno = why;
        return -1;
    }
    if (n > OPTIONS_FILE_MAX) {
        set_read_problem("more than %d bytes, too long for an options file", OPTIONS_FILE_MAX);
        errno = EFBIG;
        return -1;
    }
    return (long)n;
}

// One line of the options file: where it lies in options_text, and what
// the reader made of it.
struct options_line {
    const char *start;
    long length;     // without the line feed
    bool ends;       // a line feed follows
    bool zero_byte;  // holds a zero byte: it is not read
    bool carriage;   // ends in a carriage return, which is read past
    bool blanks;     // blanks or tabs stand around the name or the value
    int option;      // the option it names, -1 for none
    const char *value;
    long value_length;
};

// True for the blanks read past around a name and a value.
static bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The line of the options text that starts at offset `at` of `length`
// bytes, taken apart. Returns the offset of the next line.
static long split_options_line(long at, long length, options_line *line)
{
    const char *s = options_text + at;
    long n = 0;
    while (at + n < length && s[n] != '\n')
        n++;
    *line = options_line{s, n, at + n < length, memchr(s, 0, (size_t)n) != NULL, false, false,
                         -1, NULL, 0};
    long end = n;
    if (end > 0 && s[end - 1] == '\r') {
        line->carriage = true;
        end--;
    }
    const char *eq = (const char *)memchr(s, '=', (size_t)end);
    if (eq) {
        long name_start = 0, name_end = eq - s, value_start = name_end + 1, value_end = end;
        while (name_start < name_end && blank(s[name_start])) name_start++;
        while (name_end > name_start && blank(s[name_end - 1])) name_end--;
        while (value_start < value_end && blank(s[value_start])) value_start++;
        while (value_end > value_start && blank(s[value_end - 1])) value_end--;
        line->blanks = name_start > 0 || name_end < eq - s || value_start > eq - s + 1 ||
                       value_end < end;
        line->option = option_named(s + name_start, (size_t)(name_end - name_start));
        line->value = s + value_start;
        line->value_length = value_end - value_start;
    }
    return at + n + (line->ends ? 1 : 0);
}

// Writes bytes for a message: control characters and bytes past ASCII as
// \xNN, so nothing in the file can drive the terminal; past `max` bytes
// "..." ends it.
static void quote_bytes(char *out, size_t size, const char *s, long n, long max)
{
    size_t used = 0;
    for (long i = 0; i < n && i < max && used + 5 < size; i++) {
        unsigned char c = (unsigned char)s[i];
        if (c < ' ' || c >= 127)
            used += (size_t)snprintf(out + used, size - used, "\\x%02x", c);
        else
            out[used++] = (char)c;
    }
    if (n > max && used + 4 < size) {
        memcpy(out + used, "...", 3);
        used += 3;
    }
    out[used] = '\0';
}

// The option named in any case other than its own ("Undo", "LEVEL"), or -1.
static int option_named_in_other_case(const options_line &line)
{
    const char *eq = (const char *)memchr(line.start, '=', (size_t)line.length);
    if (!eq)
        return -1;
    const char *a = line.start, *b = eq;
    while (a < b && blank(*a)) a++;
    while (b > a && blank(b[-1])) b--;
    for (int i = 0; i < OPTION_COUNT; i++)
        if (strlen(option_table[i].name) == (size_t)(b - a) &&
            strncasecmp(option_table[i].name, a, (size_t)(b - a)) == 0)
            return i;
    return -1;
}

// The value that a line gives its option, -1 for a bad one.
static int line_value(const options_line &line)
{
    for (int v = 0; v < option_value_count(line.option); v++) {
        const char *name = option_table[line.option].values[v];
        if ((long)strlen(name) == line.value_length &&
            memcmp(name, line.value, (size_t)line.value_length) == 0)
            return v;
    }
    return -1;
}

// Reads one line into play_options.saved and play_options.value, and says on stderr
// what is wrong with a line that names one of our options, with its
// number: a zero byte (the line is not read), a name in capitals (not
// read: names are lower case), a bad value (read as the default), and a
// carriage return or blanks around '=' (read past; the line is read).
static void read_options_line(const char *path, int number, const options_line &line)
{
    char shown[200];
    quote_bytes(shown, sizeof shown, line.start, line.length, 60);
    if (line.zero_byte) {
        if (line.option >= 0 || option_named_in_other_case(line) >= 0 ||
            memchr(line.start, '=', (size_t)line.length))
            fprintf(stderr, "%s:%d: a zero byte in '%s'; the line is not read\n", path, number,
                    shown);
        return;
    }
    if (line.option < 0) {
        const char *job = NULL;
        int button_line = read_button_line(line.start, line.length, &job);
        if (button_line < 0)
            fprintf(stderr, "%s:%d: '%s' is not read: %s takes button numbers 0 to 31 apart by "
                            "commas\n",
                    path, number, shown, job);
        if (button_line != 0)
            return;
        int other = option_named_in_other_case(line);
        if (other >= 0)
            fprintf(stderr, "%s:%d: '%s' is not read: the option is %s, in lower case\n", path,
                    number, shown, option_table[other].name);
        return;
    }
    const option_entry &o = option_table[line.option];
    int value = line_value(line);
    if (value < 0) {
        char bad[200];
        quote_bytes(bad, sizeof bad, line.value, line.value_length, 40);
        char length[48] = "";
        if (line.value_length > 40)
            snprintf(length, sizeof length, " (%ld characters)", line.value_length);
        char allowed[128];
        values_in_words(line.option, allowed, sizeof allowed);
        fprintf(stderr, "%s:%d: %s cannot be '%s'%s, only %s; the line counts as %s=%s\n", path,
                number, o.name, bad, length, allowed, o.name, o.values[0]);
        value = 0;
    } else if (line.carriage || line.blanks) {
        fprintf(stderr, "%s:%d: '%s' is read as %s=%s (%s)\n", path, number, shown, o.name,
                o.values[value],
                line.carriage ? "the carriage return at its end is left out"
                              : "the blanks around the name and the value are left out");
    }
    play_options.saved[line.option] = value;
    if (!play_options.forced[line.option])
        play_options.value[line.option] = value;
}

// Reads the options file at path into play_options.saved and play_options.value. A
// missing file leaves the defaults; what is wrong with a line naming one of
// our options is reported on stderr with its line number. Returns 0, or -1
// with errno set (and read_problem() saying why) when the file is there but
// cannot be read: a folder, a FIFO, a device, a file too large.
int load_options(const char *path)
{
    long length = read_options_text(path);
    if (length < 0)
        return -1;
    options_line line;
    int number = 0;
    for (long at = 0; at < length;) {
        at = split_options_line(at, length, &line);
        read_options_line(path, ++number, line);
    }
    return 0;
}

// Writes the new options file: every line of the old one in its place, byte
// for byte, the lines of our options with their saved values, then our
// options that the old file did not name. A second line for one of our
// options would only contradict the first, so it goes; so does a line that
// names one with a zero byte in it or in capitals, since the line written
// for that option replaces it. Returns 0 when all of it reached the file.
static int write_options(FILE *file, void *context)
{
    long length = *(long *)context;
    int written[OPTION_COUNT] = {0};
    options_line line;
    for (long at = 0; at < length;) {
        at = split_options_line(at, length, &line);
        int i = line.option >= 0 ? line.option : option_named_in_other_case(line);
        if (i >= 0 && !written[i]) {
            fprintf(file, "%s=%s\n", option_table[i].name, option_table[i].values[play_options.saved[i]]);
            written[i] = 1;
        } else if (i < 0) {
            fwrite(line.start, 1, (size_t)line.length, file);
            fputc('\n', file);
        }
    }
    for (int i = 0; i < OPTION_COUNT; i++)
        if (!written[i])
            fprintf(file, "%s=%s\n", option_table[i].name,
                    option_table[i].values[play_options.saved[i]]);
    return ferror(file) ? -1 : 0;
}

// Writes play_options.saved to the options file at path, keeping its other lines,
// and replacing the file only once the new one is complete. An old file
// that cannot be read (a FIFO, a folder) is not replaced, nor is one whose
// rewrite (a line feed added to each line, our options added) would be
// longer than the reader takes: the next start would refuse it. Returns 0,
// or -1 with errno telling why (EFBIG for a file that would be too long).
int save_options(const char *path)
{
    long length = read_options_text(path);
    if (length < 0)
        return -1;
    return replace_file_within(path, write_options, &length, OPTIONS_FILE_MAX);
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
          "              pointer, touch play, menu keys, show moves, confirm, the\n"
          "              status line, the replay list and the colour on the title\n"
          "  --no-desktop  undoes an earlier --desktop\n",
          to);
    fputs("  --help    show this and leave\n", to);
}

// Applies one flag; 0 when it is not one of ours.
static int apply_flag(const char *arg)
{
    if (strcmp(arg, "--desktop") == 0) {
        for (int option : desktop_options) {
            play_options.value[option] = 1;
            play_options.forced[option] = 1;
        }
        play_options.desktop_start = 1;
        return 1;
    }
    // Undoes an earlier --desktop (scripts/play gives one): the options it
    // set go back to the file's, and the window to its own scale.
    if (strcmp(arg, "--no-desktop") == 0) {
        for (int option : desktop_options) {
            play_options.value[option] = play_options.saved[option];
            play_options.forced[option] = 0;
        }
        play_options.desktop_start = 0;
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
        play_options.value[i] = value;
        play_options.forced[i] = 1;
        return 1;
    }
    return 0;
}

// The option whose NAME=VALUE flag starts arg ("--level=" for
// "--level=easy"), or null.
static const option_entry *flag_with_value(const char *arg)
{
    for (const option_entry &o : option_table)
        if (o.flag_value && strncmp(arg, o.flag_value, strlen(o.flag_value)) == 0)
            return &o;
    return NULL;
}

// Reads the command line into play_options.value and play_options.forced. Returns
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
            const option_entry *named = flag_with_value(argv[a]);
            char allowed[128];
            if (named)
                fprintf(stderr, "laserboard: '%s' names no %s: %s takes %s\n", argv[a],
                        named->name, named->flag_value,
                        values_in_words((int)(named - option_table), allowed, sizeof allowed));
            else
                fprintf(stderr, "laserboard: unknown option '%s'\n", argv[a]);
            print_usage(stderr);
            return OPTIONS_BAD_ARGUMENT;
        }
    }
    return OPTIONS_PLAY;
}
