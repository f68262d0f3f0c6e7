// The stand-ins in front of SDL for the tests of the game program, and the
// check that the program ran all its tests: see harness.h.
#include "harness.h"

#include "files/user_files.h"

#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// ---------------------------------------------------------------------------
// The stand-ins in front of SDL.

std::deque<SDL_Event> script;  // events still to hand out
bool scripted = false;         // hand out the script instead of waiting
int failures_before_script = 0;  // SDL_WaitEvent failures to report first
bool fail_when_script_ends = false;  // report failure once the script is used up
bool queue_after_script = false;  // then hand out what waits in SDL's queue
int wait_failures_in_a_row = 0;

int flip_count = 0;
std::vector<uint64_t> flip_prints;   // fingerprint of every shown frame
int keep_flip = -1;                  // which flip (1-based) to copy whole
std::vector<uint16_t> kept_flip;     // that flip's pixels

// A fingerprint of the 16-bit surface, row by row (the pitch may pad rows).
uint64_t fingerprint(SDL_Surface *s)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->h; y++) {
        const uint8_t *row = (const uint8_t *)s->pixels + y * s->pitch;
        for (int i = 0; i < s->w * 2; i++)
            h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

// The surface's pixels as one 320x240 array.
std::vector<uint16_t> pixels_of(SDL_Surface *s)
{
    std::vector<uint16_t> out(s->w * s->h);
    for (int y = 0; y < s->h; y++)
        memcpy(&out[y * s->w], (const uint8_t *)s->pixels + y * s->pitch, s->w * 2);
    return out;
}

extern "C" int SDL_Flip(SDL_Surface *surface)
{
    static int (*real)(SDL_Surface *) = (int (*)(SDL_Surface *))dlsym(RTLD_NEXT, "SDL_Flip");
    flip_count++;
    flip_prints.push_back(fingerprint(surface));
    if (flip_count == keep_flip)
        kept_flip = pixels_of(surface);
    return real(surface);
}

extern "C" int SDL_WaitEvent(SDL_Event *event)
{
    static int (*real)(SDL_Event *) = (int (*)(SDL_Event *))dlsym(RTLD_NEXT, "SDL_WaitEvent");
    if (failures_before_script > 0) {
        failures_before_script--;
        SDL_SetError("scripted wait failure");
        return 0;
    }
    if (!scripted)
        return real(event);
    // An event a screen has handed back waits in SDL's own queue.
    if (script.empty() && queue_after_script && SDL_PollEvent(event))
        return 1;
    if (script.empty()) {
        if (fail_when_script_ends) {
            // A loop that waits again and again after a failure would hang.
            if (++wait_failures_in_a_row > 100) {
                fprintf(stderr, "the game kept waiting after SDL_WaitEvent failed\n");
                abort();
            }
            SDL_SetError("scripted wait failure");
            return 0;
        }
        // Waiting here would hang the run; a crash names the test instead.
        fprintf(stderr, "the game waited for an event that the script does not hold\n");
        abort();
    }
    *event = script.front();
    script.pop_front();
    return 1;
}

// ---------------------------------------------------------------------------
// Shared fixtures.

void ensure_game_screen()
{
    if (!screen || !SDL_WasInit(SDL_INIT_VIDEO)) {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
        screen = SDL_SetVideoMode(320, 240, 16, 0);
        ASSERT_NE(screen, nullptr);
        load_assets();
        layout_panel(325, 60);
    }
    if (!board)
        board = load_image("data/board.png");
}

scratch_home::scratch_home(const char *name) : scratch_folder(name)
{
    if (!ready())
        return;
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", folder, 1);
}

// The folder itself goes with the scratch_folder, after this.
scratch_home::~scratch_home()
{
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}

int parse_flags(std::initializer_list<const char *> args)
{
    char *argv[16];
    int argc = 0;
    argv[argc++] = (char *)"laserboard";
    for (const char *a : args)
        argv[argc++] = (char *)a;
    return parse_option_flags(argc, argv);
}

std::string text_of_file(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "r");
    if (!f)
        return "(missing)";
    std::string out;
    for (int c; (c = fgetc(f)) != EOF;)
        out += (char)c;
    fclose(f);
    return out;
}

void write_text_file(const std::string &path, const std::string &text)
{
    ASSERT_EQ(make_parent_folders(path.c_str()), 0) << path;
    FILE *f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    fputs(text.c_str(), f);
    fclose(f);
}

std::string scratch_file(const std::string &text)
{
    char path[] = "/tmp/laserboard-file-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        ADD_FAILURE() << "no scratch file: " << strerror(errno);
        return path;
    }
    FILE *f = fdopen(fd, "w");
    fputs(text.c_str(), f);
    fclose(f);
    return path;
}

// ---------------------------------------------------------------------------
// A run that ends early through exit(0) in the wrong place must not pass.

static pid_t main_pid = getpid();
static bool all_tests_ran = false;

struct end_listener : testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest &) override { all_tests_ran = true; }
};

// True when the program was asked only to list its tests (as CTest does
// to register them one by one), which runs none.
static bool only_listing()
{
#ifdef GTEST_FLAG_GET
    return GTEST_FLAG_GET(list_tests);
#else
    return testing::GTEST_FLAG(list_tests);
#endif
}

static void check_all_tests_ran()
{
    if (getpid() == main_pid && !all_tests_ran && !only_listing()) {
        fprintf(stderr, "the test program ended before its tests had finished\n");
        _exit(1);
    }
}

static int install_end_check()
{
    testing::UnitTest::GetInstance()->listeners().Append(new end_listener);
    atexit(check_all_tests_ran);
    return 0;
}
[[maybe_unused]] static int end_check_installed = install_end_check();

// ---------------------------------------------------------------------------
// The same script for the other test files of this program (script.h).
void script_events(const std::vector<SDL_Event> &events)
{
    script.assign(events.begin(), events.end());
    scripted = true;
}
void end_script() { scripted = false; }
size_t script_left() { return script.size(); }
void count_flips(int keep)
{
    flip_count = 0;
    keep_flip = keep;
    kept_flip.clear();
}
int flips_counted() { return flip_count; }
std::vector<uint16_t> kept_flip_pixels() { return kept_flip; }
