// libFuzzer target for the platform's condition and ordering parsing; see README.md.

#include <cstdio>
#include <cstdlib>

#include "ConditionHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = MarvaneSpace::checkConditionInput(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "condition parsing: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
