#pragma once

#include <memory>
#include <string>

#include "core/MarvaneNew.h"

namespace MarvaneSpace {

// The world every case runs in: a scratch folder that is the current
// directory, a configuration database of every declared table and the
// facade started on it, as a host would have it.
class BenchWorld {
 public:
  BenchWorld();
  ~BenchWorld();
  BenchWorld(const BenchWorld&) = delete;
  BenchWorld& operator=(const BenchWorld&) = delete;

  // Creates a new, empty project-data file in the folder and returns its path;
  // an older file of that name is removed first.
  std::string newWorkFile(const std::string& fileName);
  // Makes `path` the library's work database; "" closes it.
  void useAsWorkDatabase(const std::string& path);
  // Starts a new log file, so that the log of earlier cases does not fill the disk.
  void restartLog();

 private:
  std::string folder_;
  std::string previous_;
  std::unique_ptr<MarvaneNew> facade_;
};

}  // namespace MarvaneSpace
