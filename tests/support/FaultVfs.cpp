/*
 * Puts a layer between SQLite and its default VFS that passes calls on and lets a planned one fail
 * or run an action. install() registers a copy of the default VFS with its functions replaced;
 * shimOpen() then gives each opened file a method table whose write, sync, lock and file control
 * ask failsNow() first. The plan and its counters sit in one static state shared by all
 * connections, so arm() starts the count afresh for the whole process. Files opened before
 * install() keep their own methods and are not counted.
 */
#include "FaultVfs.h"

#include <sqlite3.h>

#include <cstddef>

namespace MarvaneSpace {
namespace {

// SQLite keeps a pointer to `vfs` once it is registered, so this state has to stay at one address
// for the rest of the process.
struct ShimState {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  bool armed = false;
  FaultVfs::Plan plan;
  int calls = 0;
  int injected = 0;
};

ShimState& state() {
  static ShimState shim;
  return shim;
}

sqlite3_vfs* real() { return state().real; }

// The shim's file handle; the real file's handle follows it in the same block.
// SQLite keeps the name valid until the file is closed; whether the file is
// watched is decided at each call, by the plan of the time.
struct ShimFile {
  sqlite3_file base;
  const char* name;
};

// Rounds the header up to a multiple of 16 so that the real handle behind it is aligned: a 16-byte
// header gives 31 / 16 * 16 = 16, a 24-byte one 39 / 16 * 16 = 32.
constexpr std::size_t kRealOffset = (sizeof(ShimFile) + 15) / 16 * 16;

sqlite3_file* realFile(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
}

bool watched(const char* name) {
  const FaultVfs::Plan& plan = state().plan;
  // Tested before the null check, so an empty prefix also watches the temporary files that SQLite
  // opens without a name.
  if (plan.pathPrefix.empty()) return true;
  if (!name) return false;
  // As a prefix, "/tmp/a.db" also takes in "/tmp/a.db-journal"; with wholeName the journal is left
  // out.
  return plan.wholeName ? plan.pathPrefix == name : std::string(name).rfind(plan.pathPrefix, 0) == 0;
}

// Counts a watched call of the planned kind; true when it is to fail.
bool failsNow(FaultVfs::Call call, const char* name) {
  ShimState& shim = state();
  if (!shim.armed || call != shim.plan.call || !watched(name)) return false;
  ++shim.calls;
  // With nth = 3, calls 1 and 2 pass and call 3 fails; call 4 fails only if the plan is
  // persistent.
  const bool fails = shim.calls == shim.plan.nth || (shim.plan.persistent && shim.calls > shim.plan.nth);
  if (!fails) return false;
  // The count has already moved on, so a watched call made by the action gets a higher number and,
  // unless the plan is persistent, does not start the action again. Nothing is added to
  // `injected`, because the call goes through.
  if (shim.plan.act) {
    shim.plan.act();
    return false;
  }
  ++shim.injected;
  return true;
}

const char* nameOf(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->name; }

int shimWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  sqlite3_file* inner = realFile(file);
  if (failsNow(FaultVfs::Call::Write, nameOf(file))) {
    if (!state().plan.diskFull) return SQLITE_IOERR_WRITE;
    // Leaves a torn write behind: of 4096 bytes the first 2048 reach the file. The result of this
    // write is dropped, since the caller is told the disk is full either way.
    inner->pMethods->xWrite(inner, data, amount / 2, offset);
    return SQLITE_FULL;
  }
  return inner->pMethods->xWrite(inner, data, amount, offset);
}

int shimSync(sqlite3_file* file, int flags) {
  if (failsNow(FaultVfs::Call::Sync, nameOf(file))) return SQLITE_IOERR_FSYNC;
  sqlite3_file* inner = realFile(file);
  return inner->pMethods->xSync(inner, flags);
}

int shimLock(sqlite3_file* file, int level) {
  if (failsNow(FaultVfs::Call::Lock, nameOf(file))) return SQLITE_IOERR_LOCK;
  sqlite3_file* inner = realFile(file);
  return inner->pMethods->xLock(inner, level);
}

int shimFileControl(sqlite3_file* file, int operation, void* argument) {
  // The operation is compared first, so other file controls do not advance the count. The fault
  // lies in the answer, not in the return code: the check succeeds and reports that the file has
  // moved.
  if (operation == SQLITE_FCNTL_HAS_MOVED && failsNow(FaultVfs::Call::MovedCheck, nameOf(file))) {
    *static_cast<int*>(argument) = 1;
    return SQLITE_OK;
  }
  sqlite3_file* inner = realFile(file);
  return inner->pMethods->xFileControl(inner, operation, argument);
}

// Every other call goes to the real file unchanged.
template <auto Method, class... Args>
int forward(sqlite3_file* file, Args... args) {
  // `Method` picks the slot in the real file's table; the argument types are spelled out where the
  // table is filled, so that each instance has exactly the signature of its slot.
  sqlite3_file* inner = realFile(file);
  return (inner->pMethods->*Method)(inner, args...);
}

// Written out because this slot returns void, while forward() returns an int.
void shimShmBarrier(sqlite3_file* file) {
  sqlite3_file* inner = realFile(file);
  inner->pMethods->xShmBarrier(inner);
}

sqlite3_io_methods methodsOfVersion(int version) {
  sqlite3_io_methods methods{};
  // All slots are filled whatever the version; SQLite reads iVersion to know which it may call, so
  // a version 1 table keeps it away from the shared-memory and fetch slots.
  methods.iVersion = version;
  methods.xClose = forward<&sqlite3_io_methods::xClose>;
  methods.xRead = forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
  methods.xWrite = shimWrite;
  methods.xTruncate = forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
  methods.xSync = shimSync;
  methods.xFileSize = forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
  methods.xLock = shimLock;
  methods.xUnlock = forward<&sqlite3_io_methods::xUnlock, int>;
  methods.xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock, int*>;
  methods.xFileControl = shimFileControl;
  methods.xSectorSize = forward<&sqlite3_io_methods::xSectorSize>;
  methods.xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>;
  methods.xShmMap = forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>;
  methods.xShmLock = forward<&sqlite3_io_methods::xShmLock, int, int, int>;
  methods.xShmBarrier = shimShmBarrier;
  methods.xShmUnmap = forward<&sqlite3_io_methods::xShmUnmap, int>;
  methods.xFetch = forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
  methods.xUnfetch = forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
  return methods;
}

const sqlite3_io_methods* shimMethods(int version) {
  static const sqlite3_io_methods kByVersion[] = {methodsOfVersion(1), methodsOfVersion(2), methodsOfVersion(3)};
  // Clamps to the tables that exist: version 0 uses the first, 2 the second, and 4 the third. They
  // are static because open files go on pointing at them.
  return &kByVersion[version < 1 ? 0 : version > 3 ? 2 : version - 1];
}

int shimOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shimFile = reinterpret_cast<ShimFile*>(file);
  // Null methods tell SQLite there is nothing to close, which must hold when the open fails before
  // the real file is touched.
  shimFile->base.pMethods = nullptr;
  shimFile->name = name;
  if (failsNow(FaultVfs::Call::Open, name)) return SQLITE_CANTOPEN;
  sqlite3_file* inner = realFile(file);
  const int rc = real()->xOpen(real(), name, inner, flags, outFlags);
  // SQLite closes a file whose methods are set, even after a failed open.
  if (inner->pMethods) shimFile->base.pMethods = shimMethods(inner->pMethods->iVersion);
  return rc;
}

sqlite3_vfs makeShim(sqlite3_vfs* base) {
  sqlite3_vfs vfs = *base;
  // SQLite allocates this many bytes for each handle, so it has to cover the header and the real
  // handle: 16 + 120 = 136, for example.
  vfs.szOsFile = static_cast<int>(kRealOffset) + base->szOsFile;
  vfs.zName = "fault-injecting";
  vfs.pAppData = nullptr;
  vfs.pNext = nullptr;
  vfs.xOpen = shimOpen;
  // These lambdas become plain C function pointers and cannot capture, so they reach the default
  // VFS through the static state. They pass it its own pointer, not the shim's, whose pAppData is
  // cleared.
  vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) { return real()->xDelete(real(), name, syncDir); };
  vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
    return real()->xAccess(real(), name, flags, result);
  };
  vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
    return real()->xFullPathname(real(), name, size, out);
  };
  vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return real()->xDlOpen(real(), name); };
  vfs.xDlError = [](sqlite3_vfs*, int size, char* out) { real()->xDlError(real(), size, out); };
  vfs.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
    return real()->xDlSym(real(), library, symbol);
  };
  vfs.xDlClose = [](sqlite3_vfs*, void* library) { real()->xDlClose(real(), library); };
  vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) { return real()->xRandomness(real(), size, out); };
  vfs.xSleep = [](sqlite3_vfs*, int micros) { return real()->xSleep(real(), micros); };
  vfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return real()->xCurrentTime(real(), now); };
  vfs.xGetLastError = [](sqlite3_vfs*, int size, char* out) { return real()->xGetLastError(real(), size, out); };
  // When the slot is absent or null in the base, the copied value stays, so the shim offers no
  // more than the base does.
  if (base->iVersion >= 2 && base->xCurrentTimeInt64) {
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) { return real()->xCurrentTimeInt64(real(), now); };
  }
  if (base->iVersion >= 3) {
    vfs.xSetSystemCall = [](sqlite3_vfs*, const char* call, sqlite3_syscall_ptr pointer) {
      return real()->xSetSystemCall(real(), call, pointer);
    };
    vfs.xGetSystemCall = [](sqlite3_vfs*, const char* call) { return real()->xGetSystemCall(real(), call); };
    vfs.xNextSystemCall = [](sqlite3_vfs*, const char* call) { return real()->xNextSystemCall(real(), call); };
  }
  return vfs;
}

}  // namespace

void FaultVfs::install() {
  ShimState& shim = state();
  // A second run would find the shim itself as the default and make it forward to itself without
  // end.
  if (shim.real) return;
  shim.real = sqlite3_vfs_find(nullptr);
  shim.vfs = makeShim(shim.real);
  sqlite3_vfs_register(&shim.vfs, 1);
}

void FaultVfs::arm(const Plan& plan) {
  ShimState& shim = state();
  shim.plan = plan;
  shim.calls = 0;
  shim.injected = 0;
  shim.armed = true;
}

// The counters are kept, so calls() and injected() can still be read until the next arm().
// Clearing `act` releases whatever it captured.
int FaultVfs::disarm() {
  state().armed = false;
  state().plan.pathPrefix.clear();
  state().plan.act = nullptr;
  return state().injected;
}

int FaultVfs::injected() { return state().injected; }

int FaultVfs::calls() { return state().calls; }

const char* FaultVfs::callName(Call call) {
  switch (call) {
    case Call::Write: return "write";
    case Call::Sync: return "sync";
    case Call::Lock: return "lock";
    case Call::MovedCheck: return "moved check";
    default: return "open";
  }
}

}  // namespace MarvaneSpace
