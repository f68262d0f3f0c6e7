// Opening a file to read with the checks that keep a planted FIFO, device
// or huge file from hanging or exhausting the game: the descriptor is opened
// without blocking, looked at with fstat, and only then read.
#include "files/regular_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char problem_text[160];  // why the last open_regular_file failed

// Why the last open_regular_file (or a reader that uses its limits) failed,
// in words that follow "cannot read PATH: ".
const char *read_problem()
{
    return problem_text;
}

// Sets the words read_problem gives; changes problem_text.
void set_read_problem(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(problem_text, sizeof problem_text, format, args);
    va_end(args);
}

// What a file that is not a regular file is, for the message.
static const char *file_type_name(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Opens path for reading when it is a regular file of at most max_bytes.
// Returns the stream, or null with errno set (EISDIR for a folder, EINVAL
// for another kind of file, EFBIG for one too large) and read_problem()
// saying why.
FILE *open_regular_file(const char *path, long long max_bytes)
{
    // O_NONBLOCK: opening a FIFO with no writer would wait for one for ever.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        set_read_problem("%s", strerror(errno));
        return NULL;
    }
    struct stat st;
    int why = 0;
    if (fstat(fd, &st) != 0) {
        why = errno;
        set_read_problem("%s", strerror(why));
    } else if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        if (S_ISDIR(st.st_mode))
            set_read_problem("%s", strerror(EISDIR));
        else
            set_read_problem("%s, not a regular file", file_type_name(st.st_mode));
    } else if (st.st_size > max_bytes) {
        why = EFBIG;
        set_read_problem("%lld bytes, more than the %lld a file of its kind can hold",
                         (long long)st.st_size, max_bytes);
    }
    // A regular file never blocks anyway; the flag goes so reads behave as usual.
    if (!why && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        why = errno;
        set_read_problem("%s", strerror(why));
    }
    FILE *file = why ? NULL : fdopen(fd, "rb");
    if (!file) {
        if (!why) {
            why = errno;
            set_read_problem("%s", strerror(why));
        }
        close(fd);
        errno = why;
        return NULL;
    }
    return file;
}
