// mvnconfig: writes a new configuration database for the record library.

#include <cstdio>
#include <cstring>

#include "ConfigModels.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(stderr, "usage: %s CONFIG_DB_PATH\n"
                         "Writes a new configuration database holding the data models of every table.\n",
                 argv[0]);
    return 2;
  }
  const MarvaneSpace::ResultMsg result = MarvaneSpace::writeConfigDatabase(argv[1]);
  if (result.code != 0) {
    std::fprintf(stderr, "mvnconfig: %s\n", result.message.c_str());
    return 1;
  }
  std::printf("%s\n", argv[1]);
  return 0;
}
