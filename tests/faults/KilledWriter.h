#pragma once

// Another process with a batch whose pages already sit in a database file:
// still writing it, or killed there, which leaves a hot journal.

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"

namespace MarvaneSpace {

// Changes the committed rows of `path` and inserts more in one transaction,
// with a small page cache, until the file has grown by a quarter of a
// megabyte; then says so and waits.
inline void writeBatchIntoTheFile(const std::string& path, int toParent, int fromParent) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) _exit(2);
  struct stat before{};
  stat(path.c_str(), &before);
  if (sqlite3_exec(db, "PRAGMA cache_size = 20; BEGIN IMMEDIATE; UPDATE T_FaultProbe_1 SET CNote_1 = 'uncommitted'",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    _exit(3);
  }
  for (struct stat now = before; now.st_size < before.st_size + 256 * 1024; stat(path.c_str(), &now)) {
    if (sqlite3_exec(db, "INSERT INTO T_FaultProbe_1 (CNote_1) VALUES ('uncommitted ' || hex(randomblob(500)))",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
      _exit(4);
    }
  }
  say(toParent, "written");
  waitForParent(fromParent);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Leaves beside `path` the hot journal of a writer killed in the middle of
// a batch. Call it while this process has no database open.
inline void leaveHotJournal(const std::string& path) {
  ChildProcess writer([&](int toParent, int fromParent) { writeBatchIntoTheFile(path, toParent, fromParent); });
  ASSERT_TRUE(writer.started());
  ASSERT_EQ(writer.readLine(), "written");
  writer.kill();
  ASSERT_TRUE(std::filesystem::exists(path + "-journal"));
}

}  // namespace MarvaneSpace
