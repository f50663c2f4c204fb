#include <csignal>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // As in both programs: a send to a closed peer fails instead of killing.
    signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
