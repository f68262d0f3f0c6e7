// Where the player's files live, and how they are replaced safely: written
// in full beside the old one, then renamed over it, so a crash or a full
// disk never leaves half a file where a good one was.
#include "files/user_files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/regular_file.h"

// The environment variable of each folder and its fallback under $HOME.
static const struct {
    const char *variable;
    const char *under_home;
} user_folders[] = {
    {"XDG_CONFIG_HOME", ".config"},
    {"XDG_DATA_HOME", ".local/share"},
};

// Writes the path of the player's file `name` in our folder of the config
// or data folder into out. Returns 0, or -1 when neither the variable nor
// $HOME says where that is or the path does not fit. Only a full path
// counts: the game works from its data folder, so a relative one would put
// the player's files among the game's own (the XDG rule is to ignore it).
int user_file_path(char *out, size_t size, int folder, const char *name)
{
    if (folder != USER_CONFIG && folder != USER_DATA)
        return -1;
    const char *base = getenv(user_folders[folder].variable);
    int n;
    if (base && base[0] == '/') {
        n = snprintf(out, size, "%s/laserboard/%s", base, name);
    } else {
        const char *home = getenv("HOME");
        if (!home || home[0] != '/')
            return -1;
        n = snprintf(out, size, "%s/%s/laserboard/%s", home, user_folders[folder].under_home,
                     name);
    }
    return (n < 0 || (size_t)n >= size) ? -1 : 0;
}

// Why user_file_path finds no place for the player's files in `folder`,
// in words for a message: the variables as they are, not a guess.
const char *user_folder_problem(int folder)
{
    static char text[256];
    if (folder != USER_CONFIG && folder != USER_DATA)
        return "no such folder";
    const char *variable = user_folders[folder].variable;
    const char *base = getenv(variable), *home = getenv("HOME");
    if (base && base[0] == '/')
        snprintf(text, sizeof text, "%s is too long a path", variable);
    else if (home && home[0] == '/')
        snprintf(text, sizeof text, "HOME is too long a path");
    else if (home && home[0])
        snprintf(text, sizeof text, "%s is %s and HOME is not a full path", variable,
                 base && base[0] ? "not a full path" : "not set");
    else
        snprintf(text, sizeof text, "neither %s nor HOME is set to a full path", variable);
    return text;
}

// Creates every missing folder above the file at path. Returns 0, or -1
// with errno set when one cannot be made.
int make_parent_folders(const char *path)
{
    char folder[4096];
    size_t n = strlen(path);
    if (n >= sizeof folder) {
        errno = ENAMETOOLONG;
        return -1;
    }
    memcpy(folder, path, n + 1);
    for (char *p = folder + 1; *p; p++) {
        if (*p != '/')
            continue;
        *p = '\0';
        if (mkdir(folder, 0755) != 0 && errno != EEXIST)
            return -1;
        *p = '/';
    }
    return 0;
}

// The permissions a new file gets from open(2): 0666 less the umask, so a
// replaced file is as readable as one written in place.
static mode_t new_file_mode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// True when a process with this id is running; a temporary file it named
// may still be in its hands.
static bool process_alive(long pid)
{
    return pid > 0 && (kill((pid_t)pid, 0) == 0 || errno != ESRCH);
}

// Removes what killed runs left beside the file `name` in `folder`: the
// temporary files "NAME.new.PID" and "NAME.new.PID.XXXXXX" of processes that
// are no longer running. A live process's file is left alone: another copy
// of the game may be writing its own.
void remove_leftovers(const char *folder, const char *name)
{
    DIR *dir = opendir(folder);
    if (!dir)
        return;
    size_t n = strlen(name);
    while (struct dirent *entry = readdir(dir)) {
        const char *e = entry->d_name;
        if (strncmp(e, name, n) != 0 || strncmp(e + n, ".new.", 5) != 0)
            continue;
        char *end;
        long pid = strtol(e + n + 5, &end, 10);
        if (end == e + n + 5 || (*end && *end != '.') || pid == (long)getpid() ||
            process_alive(pid))
            continue;
        char path[4096];
        if (snprintf(path, sizeof path, "%s/%s", folder, e) < (int)sizeof path)
            unlink(path);
    }
    closedir(dir);
}

// Splits a path into its folder and its name (the folder "." for a bare
// name). Returns 0, or -1 when it does not fit.
static int split_path(const char *path, char *folder, size_t size, const char **name)
{
    const char *slash = strrchr(path, '/');
    *name = slash ? slash + 1 : path;
    size_t n = slash ? (size_t)(slash - path) : 0;
    if (n + 2 > size)
        return -1;
    if (!slash)
        strcpy(folder, ".");
    else if (n == 0)
        strcpy(folder, "/");
    else {
        memcpy(folder, path, n);
        folder[n] = '\0';
    }
    return 0;
}

// The file a replacement is written to: the path itself, or what a symbolic
// link there points to, so a player's linked options file stays linked.
// Fails (EINVAL) for a FIFO, a device or a socket, which a rename would
// throw away, and for a link that leads nowhere. Returns 0 or -1 with errno.
static int replacement_target(const char *path, char *out, size_t size)
{
    struct stat st;
    if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!realpath(path, resolved))
            return -1;
        if (strlen(resolved) >= size) {
            errno = ENAMETOOLONG;
            return -1;
        }
        strcpy(out, resolved);
    } else if (strlen(path) < size) {
        strcpy(out, path);
    } else {
        errno = ENAMETOOLONG;
        return -1;
    }
    if (stat(out, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        set_read_problem("%s is not a regular file, and a file is written only over a file",
                         out);
        errno = EINVAL;
        return -1;
    }
    return 0;
}

// Replaces the file at path with what write puts into a new temporary file
// beside it (write returns 0 on success); the folder must exist. The
// temporary file is made with mkstemp, so nothing planted at its name is
// followed; it reaches the disk before it is renamed over the old file, so
// a crash, a kill or a full disk leaves either the old file or the new one.
// Returns 0, or -1 with errno telling why.
int write_replacing(const char *path, int (*write)(FILE *file, void *context), void *context)
{
    return write_replacing_within(path, write, context, LLONG_MAX);
}

// Replaces the file as write_replacing does, but only with a file of at most
// max_bytes, the most its reader takes: a longer one is thrown away before it
// replaces anything (EFBIG, with read_problem() saying so), so the old file
// stays and the next start can still read it.
int write_replacing_within(const char *path, int (*write)(FILE *file, void *context),
                           void *context, long long max_bytes)
{
    char target[4096], folder[4096], temp[4096];
    const char *name;
    if (replacement_target(path, target, sizeof target) != 0)
        return -1;
    if (split_path(target, folder, sizeof folder, &name) != 0 ||
        snprintf(temp, sizeof temp, "%s.new.%ld.XXXXXX", target, (long)getpid()) >=
            (int)sizeof temp) {
        errno = ENAMETOOLONG;
        return -1;
    }
    remove_leftovers(folder, name);
    int fd = mkstemp(temp);
    if (fd < 0)
        return -1;
    FILE *file = fchmod(fd, new_file_mode()) == 0 ? fdopen(fd, "w") : NULL;
    if (!file) {
        int why = errno;
        close(fd);
        unlink(temp);
        errno = why;
        return -1;
    }
    errno = 0;
    int failed = write(file, context) != 0 || fflush(file) != 0 || ferror(file);
    long long length = failed ? 0 : (long long)ftell(file);
    if (!failed && length > max_bytes) {
        set_read_problem("the new file would be %lld bytes, more than the %lld its reader takes",
                         length, max_bytes);
        errno = EFBIG;
        failed = 1;
    }
    // A write the disk refuses only now (a late I/O error, a full network
    // share) is a failed save; a file system that cannot sync at all is
    // taken at its word.
    if (!failed && fsync(fileno(file)) != 0 && errno != EINVAL && errno != EROFS)
        failed = 1;
    int why = errno ? errno : EIO;
    if (fclose(file) != 0 && !failed) {
        failed = 1;
        why = errno;
    }
    if (!failed && rename(temp, target) != 0) {
        failed = 1;
        why = errno;
    }
    if (failed) {
        unlink(temp);
        errno = why;
        return -1;
    }
    // The new name itself reaches the disk with its folder.
    int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return 0;
}

// Replaces a player's file as write_replacing does, making its folders
// first. Returns 0, or -1 with errno telling why.
int replace_file(const char *path, int (*write)(FILE *file, void *context), void *context)
{
    return replace_file_within(path, write, context, LLONG_MAX);
}

// Replaces a player's file as write_replacing_within does, making its
// folders first. Returns 0, or -1 with errno telling why.
int replace_file_within(const char *path, int (*write)(FILE *file, void *context), void *context,
                        long long max_bytes)
{
    if (make_parent_folders(path) != 0)
        return -1;
    return write_replacing_within(path, write, context, max_bytes);
}
