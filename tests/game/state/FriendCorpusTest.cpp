// Replays the friend set-up fuzz target's committed seeds and crash inputs.

#include <gtest/gtest.h>

#include "game/online/FriendData.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/FriendSetupReaders.h"

namespace sweetshop::test {
namespace {

TEST(FriendCorpus, SeedsAndCrashInputsSetUpSafely) {
    int files = 0;
    for (const char* sub : {"corpus/friend_setup", "regressions/friend_setup"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunFriendSetup(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 4);
    game::online::MyFriend::ForgetProcess();
    game::state::WorldState::Reset();
}

}  // namespace
}  // namespace sweetshop::test
