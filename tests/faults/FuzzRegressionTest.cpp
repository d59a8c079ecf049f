// The condition-parsing fuzz target's kept inputs, replayed with its checks.

#include <gtest/gtest.h>

#include <filesystem>

#include "ConditionHarness.h"
#include "StoredFile.h"

namespace MarvaneSpace {
namespace {

// Replays each file of the two input folders through checkConditionInput, which must return an
// empty string; any other result fails the test and is shown with the path of the input.
TEST(ConditionParsingInputs, EveryKeptInputPassesTheFuzzChecks) {
  std::size_t replayed = 0;
  for (const char* folder : {"regressions", "seeds"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MVN_FUZZ_INPUTS) / folder)) {
      const std::string input = StoredFile::bytes(entry.path());
      EXPECT_EQ(checkConditionInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), "")
          << entry.path();
      ++replayed;
    }
  }
  // Two empty folders would otherwise let the test pass without a single check.
  EXPECT_GT(replayed, 0u);
}

}  // namespace
}  // namespace MarvaneSpace
