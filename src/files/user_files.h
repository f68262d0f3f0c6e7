// The player's own files: the options and the saved game, kept in the
// user's folders, never in the game's data/ folder.
#pragma once

#include <stddef.h>
#include <stdio.h>

// The two folders the player's files live in.
enum { USER_CONFIG = 0, USER_DATA = 1 };

int user_file_path(char *out, size_t size, int folder, const char *name);
const char *user_folder_problem(int folder);
int make_parent_folders(const char *path);
void remove_leftovers(const char *folder, const char *name);
int replace_file(const char *path, int (*write)(FILE *file, void *context), void *context);
int write_replacing(const char *path, int (*write)(FILE *file, void *context), void *context);
int write_replacing_within(const char *path, int (*write)(FILE *file, void *context),
                           void *context, long long max_bytes);
int replace_file_within(const char *path, int (*write)(FILE *file, void *context), void *context,
                        long long max_bytes);
