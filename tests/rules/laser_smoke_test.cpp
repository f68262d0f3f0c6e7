// The beam's worked examples: a double turn off the board, a pharaoh
// capture next to the sphynx, and an anubis that blocks.
#include <gtest/gtest.h>

#include "fixture.h"

TEST(LaserExamples, BeamTurnsTwiceAndLeavesTheBoard)
{
    empty_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    place(1, PYRAMID, BLUE, UP, 5, 0);
    place(2, SCARAB, RED, UP, 5, 4);
    fire_laser();
    // A mirror writes its centre twice, and the exit is the first square off the board: column 10
    // gives 30 * 10 + 15 = 315.
    std::vector<std::pair<int, int>> want = {{15, 15},   {165, 15},  {165, 15},
                                             {165, 135}, {165, 135}, {315, 135}};
    EXPECT_EQ(beam_path(), want);
    // Six entries are used, so the seventh and the last of the twenty must read -1.
    EXPECT_EQ(segments_x[6], -1);
    EXPECT_EQ(segments_y[19], -1);
    EXPECT_EQ(piece_at(5, 0), 1);
    EXPECT_EQ(piece_at(5, 4), 2);
}

TEST(LaserExamples, RedBeamRemovesItsOwnPharaoh)
{
    empty_table(RED);
    place(0, SPHYNX, RED, RIGHT, 0, 0);
    place(1, PHARAOH, RED, DOWN, 1, 0);
    fire_laser();
    // The square where a beam ends is written three times.
    std::vector<std::pair<int, int>> want = {{15, 15}, {45, 15}, {45, 15}, {45, 15}};
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(game_pieces[1].x, -1);
    EXPECT_EQ(game_pieces[1].y, -1);
    // The win goes by whose pharaoh is gone, not by who fired.
    EXPECT_EQ(find_winner(), BLUE);
}

TEST(LaserExamples, AnubisFacingTheBeamBlocksIt)
{
    empty_table(BLUE);
    place(13, SPHYNX, BLUE, LEFT, 9, 7);
    place(14, ANUBIS, RED, RIGHT, 5, 7);
    fire_laser();
    // A block leaves the same triple ending as a capture, so only the board check below tells them
    // apart.
    std::vector<std::pair<int, int>> want = {{285, 225}, {165, 225}, {165, 225}, {165, 225}};
    EXPECT_EQ(beam_path(), want);
    EXPECT_EQ(piece_at(5, 7), 14);
}
