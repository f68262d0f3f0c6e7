// The screen tests' shared helpers; see fixture.h.
#include "fixture.h"

#include <SDL_ttf.h>
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

// Runs the screen tests without a display and stands between the code under test and SDL's flip.
// `feed` puts events into the shared `flips` log, and each flip moves one of them into SDL's
// queue, where a waiting screen finds it. A screen therefore has to flip before it gets its first
// event. `reset_flips` belongs before each new run, because the log, the queue and the alarm
// outlive a single test. The remaining helpers build events, pixels, images and folders for the
// tests to use.
flip_log flips;

// A screen still waiting when the alarm goes off has run out of events.
static void waited_too_long(int)
{
    // Only `write` and `_exit` are used, since a signal handler may not safely call stdio or
    // `exit`. The length leaves out the terminating zero.
    const char text[] = "\na scripted screen waited for more events than the test gave it\n";
    if (write(2, text, sizeof text - 1) < 0)
        _exit(2);
    _exit(2);
}

// Brings SDL up once, headless, before any test runs.
class screen_environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The driver must be named before SDL_Init, which reads this variable when it starts
        // video.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK)) << SDL_GetError();
        ASSERT_NE(nullptr, SDL_SetVideoMode(320, 240, 16, 0)) << SDL_GetError();
        ASSERT_EQ(0, TTF_Init());
        signal(SIGALRM, waited_too_long);
    }
    void TearDown() override
    {
        TTF_Quit();
        SDL_Quit();
    }
};
// This static initialiser runs before `main`, so the environment is registered in time for the
// first test. GoogleTest owns the object and deletes it.
static ::testing::Environment *const environment =
    ::testing::AddGlobalTestEnvironment(new screen_environment);

// Every flip of the code under test comes here first: it is counted, the
// probe pixel is recorded, and the next scripted event is fed.
extern "C" int SDL_Flip(SDL_Surface *surface)
{
    using flip_fn = int (*)(SDL_Surface *);
    // RTLD_NEXT finds the next SDL_Flip after this one in the search order, that is, the library's
    // own. It is looked up once and kept.
    static flip_fn real = reinterpret_cast<flip_fn>(dlsym(RTLD_NEXT, "SDL_Flip"));
    flips.count++;
    // The probe is read only from a 16-bit surface that contains it; otherwise the flip is counted
    // but `shown` does not grow.
    if (surface && surface->format && surface->format->BytesPerPixel == 2 &&
        flips.probe_x < surface->w && flips.probe_y < surface->h)
        flips.shown.push_back(pixel16(surface, flips.probe_x, flips.probe_y));
    int status = real ? real(surface) : -1;
    if (!flips.script.empty()) {
        SDL_Event next = flips.script.front();
        flips.script.pop_front();
        SDL_PushEvent(&next);
    }
    return status;
}

SDL_Surface *video() { return SDL_GetVideoSurface(); }

bool classic_sdl() { return SDL_Linked_Version()->patch < 50; }

void reset_flips()
{
    // The alarm is stopped first, then the script is emptied with the log, and last the events
    // already in SDL's queue are dropped.
    alarm(0);
    flips = flip_log();
    SDL_Event drop;
    while (SDL_PollEvent(&drop))
        ;
}

void feed(const std::vector<SDL_Event> &events)
{
    flips.script.assign(events.begin(), events.end());
    alarm(10);
}

int queued_events()
{
    // Peeking leaves the events in the queue. The array holds eight, so a longer queue is still
    // reported as 8.
    SDL_Event peek[8];
    SDL_PumpEvents();
    return SDL_PeepEvents(peek, 8, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

SDL_Event touch(int x, int y, int button)
{
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = (Uint8)button;
    e.button.state = SDL_PRESSED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    return e;
}

SDL_Event key(SDLKey sym, SDLMod mod)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event joy_button(int button)
{
    SDL_Event e{};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.button = (Uint8)button;
    e.jbutton.state = SDL_PRESSED;
    return e;
}

SDL_Event quit_event()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

Uint16 pixel16(SDL_Surface *s, int x, int y)
{
    // Rows are found through the pitch, in bytes, because a row may be wider than its pixels. The
    // coordinates are not checked, so they must lie on the surface.
    return *reinterpret_cast<Uint16 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch + 2 * x);
}

Uint16 rgb16(int r, int g, int b)
{
    return (Uint16)SDL_MapRGB(video()->format, (Uint8)r, (Uint8)g, (Uint8)b);
}

SDL_Surface *solid32(int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SRCALPHA, w, h, 32, 0x000000ff, 0x0000ff00,
                                          0x00ff0000, 0xff000000);
    SDL_FillRect(s, NULL, SDL_MapRGBA(s->format, r, g, b, 255));
    return s;
}

void set32(SDL_Surface *s, int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
{
    Uint8 *row = static_cast<Uint8 *>(s->pixels) + y * s->pitch;
    reinterpret_cast<Uint32 *>(row)[x] = SDL_MapRGBA(s->format, r, g, b, a);
}

scratch_data::scratch_data(bool with_font) : scratch_folder("screen", ENTER)
{
    namespace fs = std::filesystem;
    if (!ready())
        return;
    // The base class has already entered the scratch folder, so these relative paths fall inside
    // it, while `home` leads back to the real data.
    fs::create_directories("data/boards");
    fs::create_directories("data/fonts");
    if (with_font)
        fs::copy_file(home + "/data/fonts/FreeSansBold.ttf", "data/fonts/FreeSansBold.ttf");
}

void scratch_data::image(const std::string &path, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface *s = SDL_CreateRGBSurface(0, w, h, 24, 0x0000ff, 0x00ff00, 0xff0000, 0);
    SDL_FillRect(s, NULL, SDL_MapRGB(s->format, r, g, b));
    if (SDL_SaveBMP(s, path.c_str()) != 0)
        ADD_FAILURE() << "cannot write " << path;
    SDL_FreeSurface(s);
}

void scratch_data::layout(const std::string &name)
{
    std::filesystem::copy_file(home + "/data/boards/" + name, path("data/boards/" + name));
}

std::string stderr_of(const std::function<void()> &run)
{
    // Text buffered earlier is flushed out first so that it does not count as output of `run`.
    fflush(stderr);
    testing::internal::CaptureStderr();
    run();
    fflush(stderr);
    return testing::internal::GetCapturedStderr();
}
