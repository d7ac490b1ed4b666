/*
 * Runs three logging sessions on one path and checks that the newest keeps log.txt while the one
 * before it moves to log.previous.txt, displacing the first.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/data/files.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

TEST(LogFile, EachSessionKeepsTheOneBefore) {
    TempFolder user;
    for (const char* session : {"first", "second", "third"}) {
        Log::reset(false);
        Log::copyToFile(user / "log.txt");
        Log::line(session);
    }
    Log::reset(false);
    EXPECT_EQ(readFile(user / "log.txt"), "third\n");
    EXPECT_EQ(readFile(user / "log.previous.txt"), "second\n");
}

}  // namespace
