#pragma once

#include <string>

namespace MarvaneSpace {

// Run-time loading of a library by its Windows-style name ("ZEQ_DataCreatorD.dll"
// is looked for as libZEQ_DataCreatorD.so): first beside this library, then on
// the system's search path. A library once loaded stays loaded for the life of
// the process, so the handle is kept and later loads cost nothing.
class DynamicLibrary {
 public:
  // Null when the library cannot be loaded.
  static void* load(const std::string& name);
  // Null when the library has no such export.
  static void* symbol(void* library, const char* name);
};

}  // namespace MarvaneSpace
