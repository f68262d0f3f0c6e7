// A folder of a test's own under /tmp: made with the object, removed with
// everything in it when the object goes, so that no test writes into the
// repository or the player's home and none leaves anything behind. Every
// suite that needs files keeps them in one of these.
#pragma once

#include <errno.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <string>

struct scratch_folder {
    enum { STAY_OUTSIDE = 0, ENTER = 1 };

    char folder[64];   // the folder's path; empty when it could not be made
    std::string home;  // where the test worked before it entered the folder

    // Makes /tmp/laserboard-NAME-XXXXXX; with ENTER the test then works
    // inside it (relative paths such as data/boards/... land there) until
    // the object goes.
    explicit scratch_folder(const char *name, int where = STAY_OUTSIDE)
    {
        snprintf(folder, sizeof folder, "/tmp/laserboard-%s-XXXXXX", name);
        if (!mkdtemp(folder)) {
            ADD_FAILURE() << "no scratch folder: " << strerror(errno);
            folder[0] = '\0';
            return;
        }
        if (where == ENTER)
            enter();
    }

    ~scratch_folder()
    {
        if (!home.empty() && chdir(home.c_str()) != 0)
            ADD_FAILURE() << "cannot go back to " << home;
        std::error_code failed;
        if (folder[0])
            std::filesystem::remove_all(folder, failed);
        EXPECT_FALSE(failed) << "cannot remove " << folder << ": " << failed.message();
    }

    scratch_folder(const scratch_folder &) = delete;
    scratch_folder &operator=(const scratch_folder &) = delete;

    // True once the folder is made, and entered when that was asked for.
    bool ready() const { return folder[0] != '\0'; }

    // The path of `name` inside the folder.
    std::string path(const std::string &name) const { return std::string(folder) + "/" + name; }

private:
    // Goes into the folder, remembering where the test was.
    void enter()
    {
        char here[4096];
        if (!getcwd(here, sizeof here) || chdir(folder) != 0) {
            ADD_FAILURE() << "cannot enter " << folder << ": " << strerror(errno);
            std::filesystem::remove_all(folder);
            folder[0] = '\0';
            return;
        }
        home = here;
    }
};

// A test that reads and writes layout files by their paths relative to the
// working folder, as the game does: it runs in a scratch folder of its own
// with data/boards/ in it.
struct in_scratch_boards : testing::Test {
    scratch_folder scratch;
    explicit in_scratch_boards(const char *name) : scratch(name, scratch_folder::ENTER) {}
    void SetUp() override
    {
        ASSERT_TRUE(scratch.ready());
        std::filesystem::create_directories("data/boards");
    }
};
