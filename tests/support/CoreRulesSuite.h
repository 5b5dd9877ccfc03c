#pragma once

// A test suite on the shipped core rules campaign as the build made it (the test program defines
// VESSMARK_CORERULES), read once for all the suite's tests.

#include <gtest/gtest.h>

#include "campaign/World.h"

class TCoreRulesSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        World = new TWorld();
        ASSERT_TRUE(World->LoadFromFile(VESSMARK_CORERULES));
    }
    static void TearDownTestSuite() {
        delete World;
        World = nullptr;
    }
    static inline TWorld* World = nullptr;
};
