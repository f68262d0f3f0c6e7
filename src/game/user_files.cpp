// Where the player's files live, and how they are replaced safely: written
// in full beside the old one, then renamed over it, so a crash or a full
// disk never leaves half a file where a good one was.
#include "game/user_files.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Replaces the file at path with what write puts into a temporary file in
// the same folder (write returns 0 on success). The old file stays as it
// was unless the new one was written in full. Returns 0, or -1 with errno
// telling why.
int replace_file(const char *path, int (*write)(const char *temp_path, void *context),
                 void *context)
{
    char temp[4096];
    int n = snprintf(temp, sizeof temp, "%s.new.%ld", path, (long)getpid());
    if (n < 0 || (size_t)n >= sizeof temp) {
        errno = ENAMETOOLONG;
        return -1;
    }
    if (make_parent_folders(path) != 0)
        return -1;
    errno = 0;
    if (write(temp, context) != 0) {
        int why = errno ? errno : EIO;
        unlink(temp);
        errno = why;
        return -1;
    }
    // The new contents reach the disk before the name does, so a power cut
    // leaves either the old file or the new one. A write the disk refuses
    // only now (a late I/O error, a full network share) is a failed save;
    // a file system that cannot sync at all is taken at its word.
    int fd = open(temp, O_RDONLY);
    if (fd >= 0) {
        int synced = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
        int why = errno;
        close(fd);
        if (!synced) {
            unlink(temp);
            errno = why;
            return -1;
        }
    }
    if (rename(temp, path) != 0) {
        int why = errno;
        unlink(temp);
        errno = why;
        return -1;
    }
    return 0;
}
