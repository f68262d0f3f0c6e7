// Files that are not what a layout file should be: a FIFO, a device, a
// folder, a file or a stream too long for any count to hold. Each is
// refused at once with its reason, and nothing waits or reads for ever.
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/layout.h"
#include "core/layout_check.h"
#include "core/state.h"
#include "files/regular_file.h"
#include "files/scratch_folder.h"

namespace {

struct HostileFiles : ::testing::Test, scratch_folder {
    HostileFiles() : scratch_folder("hostile") {}
    piece_record pieces[NUM_PIECES] = {};
    int32_t layout = 7, turn = 7, phase = 7;
    void SetUp() override { ASSERT_TRUE(ready()); }
    bool nothing_loaded()
    {
        piece_record zeros[NUM_PIECES] = {};
        return memcmp(pieces, zeros, sizeof zeros) == 0 && layout == 7 && turn == 7 && phase == 7;
    }
};

// A file of 2^31 + 16 bytes that takes no room: no white space anywhere,
// so all of it would be one header word.
std::string sparse_word_file(const std::string &path)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, (1LL << 31) + 16), 0);
    close(fd);
    return path;
}

TEST_F(HostileFiles, FifosDevicesFoldersAndHugeFilesAreRefusedAtOnceWithTheirReason)
{
    std::string fifo = path("fifo"), dir = path("dir"), link = path("zero_link");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
    std::string huge = sparse_word_file(path("huge"));
    const struct {
        std::string path;
        int error;
        const char *why;
    } cases[] = {
        {fifo, EINVAL, "a FIFO, not a regular file"},
        {"/dev/zero", EINVAL, "a device, not a regular file"},
        {"/dev/urandom", EINVAL, "a device, not a regular file"},
        {link, EINVAL, "a device, not a regular file"},
        {dir, EISDIR, "Is a directory"},
        {huge, EFBIG, "2147483664 bytes, more than the 65536 a file of its kind can hold"},
        {path("none"), ENOENT, "No such file or directory"},
    };
    for (const auto &c : cases) {
        errno = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(load_layout(c.path.c_str(), pieces, &layout, &turn, &phase), -1) << c.path;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errno, c.error) << c.path;
        EXPECT_STREQ(read_problem(), c.why) << c.path;
        EXPECT_EQ(err, "Could not load layout from file: " + c.path);
        EXPECT_TRUE(nothing_loaded()) << c.path;

        errno = 0;
        EXPECT_EQ(check_layout(c.path.c_str(), stdout), -1) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
        EXPECT_STREQ(read_problem(), c.why) << c.path;
    }
}

// A stream of `length` copies of one byte, as a pipe or a growing file
// would give: there is no size to look at beforehand.
struct endless {
    long long left;
    char byte;
};

ssize_t endless_read(void *cookie, char *buf, size_t size)
{
    endless *e = (endless *)cookie;
    size_t n = e->left < (long long)size ? (size_t)e->left : size;
    memset(buf, e->byte, n);
    e->left -= (long long)n;
    return (ssize_t)n;
}

FILE *endless_stream(endless *e)
{
    cookie_io_functions_t io = {endless_read, NULL, NULL, NULL};
    return fopencookie(e, "r", io);
}

TEST_F(HostileFiles, AStreamLongerThanAnyCountIsCutOffAtTheLimitWithoutOverflow)
{
    // One word of more than 2^31 bytes, and more than 2^31 lines.
    for (char byte : {'A', '\n'}) {
        endless e = {(1LL << 31) + 10, byte};
        FILE *stream = endless_stream(&e);
        ASSERT_NE(stream, nullptr);
        errno = 0;
        EXPECT_EQ(read_layout(stream, pieces, &layout, &turn, &phase), -1);
        EXPECT_EQ(errno, EFBIG);
        EXPECT_STREQ(read_problem(), "more than 65536 bytes, longer than any layout");
        EXPECT_TRUE(nothing_loaded());
        // Only as much was read as a layout can hold.
        EXPECT_GT(e.left, (1LL << 31) - 100000);
        fclose(stream);

        e = {(1LL << 31) + 10, byte};
        stream = endless_stream(&e);
        errno = 0;
        EXPECT_EQ(check_layout_stream(stream, "stream", stdout), -1);
        EXPECT_EQ(errno, EFBIG);
        EXPECT_GT(e.left, (1LL << 31) - 100000);
        fclose(stream);
    }
    // Right at the limit a file is still read, and found to be no layout.
    endless e = {LAYOUT_FILE_MAX, 'A'};
    FILE *stream = endless_stream(&e);
    errno = 0;
    EXPECT_EQ(read_layout(stream, pieces, &layout, &turn, &phase), -1);
    EXPECT_EQ(errno, ENODATA);
    fclose(stream);
}

TEST_F(HostileFiles, AWellFormedFileReadsAsBefore)
{
    EXPECT_EQ(load_layout(CLASSIC_LAYOUT_FILE, pieces, &layout, &turn, &phase), 0);
    EXPECT_EQ(layout, CLASSIC);
    EXPECT_EQ(turn, BLUE);
    EXPECT_EQ(phase, MOVE);
    EXPECT_EQ(pieces[0].kind, SPHYNX);
    EXPECT_EQ(check_layout(CLASSIC_LAYOUT_FILE, stdout), 0);
}

}  // namespace
