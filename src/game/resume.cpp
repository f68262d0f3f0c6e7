// The saved game: save_layout.txt in the layout format, and save_players.txt
// beside it saying whether the computer plays red. Both live in the
// player's data folder and are replaced whole, never written in place.
#include "game/resume.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "core/layout.h"
#include "core/state.h"
#include "game/options.h"
#include "game/turn.h"
#include "game/user_files.h"
#include "screen/assets.h"
#include "screen/title.h"

static const char *const resume_file_names[2] = {"save_layout.txt", "save_players.txt"};
static const char *const players_lines[2] = {"players=2\n", "players=1\n"};
static const char computer_blue_line[] = "computer=blue\n";

int32_t game_resumed = 0;  // 1: this game was continued from the save

static int failure_reported = 0;  // one line per run of failures, not one per turn

// The path of one of the two files of the saved game. Returns 0, or -1 when
// the player has no data folder.
int resume_file_path(char *out, size_t size, int which)
{
    return user_file_path(out, size, USER_DATA, resume_file_names[which]);
}

// Writes the position into the temporary file of the layout save.
static int write_position(const char *temp_path, void *)
{
    return save_layout_to(temp_path, game_pieces, &layout_type, &player_turn, &game_phase);
}

// Writes who plays into the temporary file of the players save.
static int write_players(const char *temp_path, void *)
{
    FILE *file = fopen(temp_path, "w");
    if (!file)
        return -1;
    fputs(players_lines[single_player ? 1 : 0], file);
    // Older games had the computer on red alone; only blue needs saying.
    if (single_player && computer_side == BLUE)
        fputs(computer_blue_line, file);
    bool failed = ferror(file) != 0;
    if (fclose(file) != 0)
        failed = true;
    return failed ? -1 : 0;
}

// Saves the game as it stands, each file replaced only once its new copy is
// complete, so a full disk leaves the previous save as it was. A failure is
// reported on stderr once until a save succeeds again; play goes on either
// way. Returns 0 when both files were written.
int save_resume_game()
{
    char position[4096], players[4096];
    if (resume_file_path(position, sizeof position, RESUME_LAYOUT) != 0 ||
        resume_file_path(players, sizeof players, RESUME_PLAYERS) != 0) {
        if (!failure_reported)
            fprintf(stderr, "laserboard: no folder to save the game in (HOME is not set)\n");
        failure_reported = 1;
        return -1;
    }
    const char *failed = NULL;
    if (replace_file(players, write_players, NULL) != 0)
        failed = players;
    else if (replace_file(position, write_position, NULL) != 0)
        failed = position;
    if (!failed) {
        failure_reported = 0;
        return 0;
    }
    if (!failure_reported)
        fprintf(stderr, "laserboard: cannot save the game to %s: %s\n", failed,
                strerror(errno));
    failure_reported = 1;
    return -1;
}

// Removes the saved game: a game that has been won is not to be continued.
void remove_resume_game()
{
    char path[4096];
    for (int which = RESUME_LAYOUT; which <= RESUME_PLAYERS; which++)
        if (resume_file_path(path, sizeof path, which) == 0)
            unlink(path);
}

// Reads the players file: 1 for one player, 0 for two, -1 when it is not one
// of the two lines this game writes.
static int read_players(const char *path)
{
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    char line[32] = "";
    int result = -1;
    if (fgets(line, sizeof line, file))
        for (int i = 0; i < 2; i++)
            if (strcmp(line, players_lines[i]) == 0)
                result = i;
    fclose(file);
    return result;
}

// The side the computer plays in the saved game: blue when the players
// file says so on its second line, red otherwise.
static int32_t read_computer_side(const char *path)
{
    FILE *file = fopen(path, "r");
    if (!file)
        return RED;
    char line[32] = "";
    int32_t side = RED;
    if (fgets(line, sizeof line, file) && fgets(line, sizeof line, file) &&
        strcmp(line, computer_blue_line) == 0)
        side = BLUE;
    fclose(file);
    return side;
}

// True when the bytes are a piece line as this game writes them: kind, side,
// facing, then a square or "- -" for a captured piece.
static bool piece_line(const char *s)
{
    if (strlen(s) != 9 || s[1] != ' ' || s[3] != ' ' || s[5] != ' ' || s[7] != ' ')
        return false;
    if (!strchr("SPYCA", s[0]) || !strchr("RB", s[2]) || !strchr("URDL", s[4]))
        return false;
    if (s[6] == '-' && s[8] == '-')
        return true;
    return s[6] >= '0' && s[6] <= '9' && s[8] >= '0' && s[8] <= '7';
}

// True when the file holds a whole position as save_layout_to writes it:
// the three header lines and 26 piece lines. The layout reader takes
// anything and keeps what it cannot read, so a damaged save would come back
// as a mixture of two games; it is checked here first.
static bool whole_position(const char *path)
{
    static const char *const headers[3][3] = {
        {"CLASSIC", "HYPER", "DEEP"}, {"RED", "BLUE", NULL}, {"MOVE", "FIRE", NULL}};
    FILE *file = fopen(path, "r");
    if (!file)
        return false;
    char line[64];
    bool ok = true;
    int n = 0;
    while (ok && fgets(line, sizeof line, file)) {
        size_t len = strlen(line);
        if (len == 0 || line[len - 1] != '\n') {
            ok = false;
            break;
        }
        line[len - 1] = '\0';
        if (n < 3) {
            bool known = false;
            for (const char *word : headers[n])
                known = known || (word && strcmp(line, word) == 0);
            ok = known;
        } else {
            ok = n < 3 + NUM_PIECES && piece_line(line);
        }
        n++;
    }
    ok = ok && !ferror(file) && n == 3 + NUM_PIECES;
    fclose(file);
    return ok;
}

// True when there is a saved game that can be continued. A save that is
// there but cannot be read is reported on stderr (once: this is asked at
// start-up only) and ignored; no save at all is simply a fresh start.
int resume_game_ready()
{
    char position[4096], players[4096];
    if (resume_file_path(position, sizeof position, RESUME_LAYOUT) != 0 ||
        resume_file_path(players, sizeof players, RESUME_PLAYERS) != 0)
        return 0;
    if (access(position, F_OK) != 0 && errno == ENOENT && access(players, F_OK) != 0 &&
        errno == ENOENT)
        return 0;
    if (whole_position(position) && read_players(players) >= 0)
        return 1;
    fprintf(stderr, "laserboard: the saved game in %s cannot be read; it is ignored\n",
            position);
    return 0;
}

// Loads the saved game into the game state: the position, the side to move
// and whether the computer plays red; sets game_resumed. Returns 1 when it was loaded, 0 when
// the save has gone or changed since start-up (the state is then as before).
// Changes game_pieces, layout_type, player_turn, game_phase, single_player.
int load_resume_game()
{
    char position[4096], players[4096];
    if (resume_file_path(position, sizeof position, RESUME_LAYOUT) != 0 ||
        resume_file_path(players, sizeof players, RESUME_PLAYERS) != 0)
        return 0;
    int one_player = read_players(players);
    if (one_player < 0 || !whole_position(position))
        return 0;
    if (load_layout(position, game_pieces, &layout_type, &player_turn, &game_phase) != 0)
        return 0;
    single_player = one_player;
    computer_side = read_computer_side(players);
    game_resumed = 1;
    return 1;
}

// The title's Continue button: loads the saved game, which ends the title.
int continue_saved_game(SDL_Surface *)
{
    return load_resume_game();
}

// Shows the Continue button on the title while the resume option is on and
// there is a game to continue; the save is looked at once per run, so an
// unreadable one is reported once however often the options change.
// Changes title_buttons.
void offer_continue()
{
    static int checked = 0, ready = 0;
    title_button &b = title_buttons[TITLE_CONTINUE];
    b.press = NULL;
    if (!option_value[OPTION_RESUME])
        return;
    if (!checked) {
        ready = resume_game_ready();
        checked = 1;
    }
    if (!ready)
        return;
    b.press = continue_saved_game;
    if (!b.image)
        b.image = load_image("data/continue_button.png");
}
