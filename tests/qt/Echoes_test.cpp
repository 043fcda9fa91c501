#include "qt/Echoes.h"

#include <gtest/gtest.h>

namespace {

TEST(Echoes, LateAnswersToTheProgramsRequestsAreRecognised) {
    Echoes<int> echoes;
    echoes.expect(300, 0);
    echoes.expect(400, 10);
    // The window manager answers both requests after the program asked for 400.
    EXPECT_TRUE(echoes.consume(300, 20));
    EXPECT_TRUE(echoes.consume(400, 30));
    // The same size again is the user's.
    EXPECT_FALSE(echoes.consume(400, 40));
}

TEST(Echoes, AnAnswerSettlesTheOlderRequests) {
    Echoes<int> echoes;
    echoes.expect(300, 0);
    echoes.expect(400, 0);
    echoes.expect(300, 0);
    EXPECT_TRUE(echoes.consume(400, 5)); // the first 300 was skipped by the window manager
    EXPECT_TRUE(echoes.consume(300, 5));
    EXPECT_FALSE(echoes.consume(300, 5));
}

TEST(Echoes, ChangesNobodyAskedForAreTheUsers) {
    Echoes<int> echoes;
    EXPECT_FALSE(echoes.consume(250, 0));
    echoes.expect(300, 0);
    EXPECT_FALSE(echoes.consume(250, 5));
    EXPECT_TRUE(echoes.consume(300, 5));
}

TEST(Echoes, UnansweredRequestsAreForgotten) {
    Echoes<int> echoes;
    echoes.expect(300, 0);
    EXPECT_FALSE(echoes.consume(300, Echoes<int>::patienceMs + 1));
}

} // namespace
