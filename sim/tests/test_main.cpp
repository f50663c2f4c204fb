#include <csignal>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Like the programs that link the client: a send to a closed peer fails.
    signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
