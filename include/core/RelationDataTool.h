#pragma once

#include <list>

#include "MVNService/PlatformTypes.h"
#include "core/Export.h"

namespace MarvaneSpace {

class DAO;

// Keeps id references between records consistent when a host links or
// unlinks them. A reference is an int field the caller hands over; the tool
// writes an id (or -1 to unlink) into it and saves the record holding it,
// committed at once unless a flag says otherwise. A record counts as saved
// when its id is above 0. Input errors are code 1 with "RUN_ERROR_INPUT",
// "RUN_FAIL_UNNULL_INPUT" or "RUN_FAIL_UNSAVEDPARENT", before anything is
// written; a tool without an owner answers "RUN_ERROR_INPUT" to every
// operation but filterAndDelList.
class ZEQ_COMMON_API RelationDataTool {
 public:
  // The owner is borrowed, never deleted.
  explicit RelationDataTool(DAO* owner);
  RelationDataTool();
  ~RelationDataTool();

  // The owner refers to `other`: saves `other` first when it is new, then
  // writes its id into the owner's `reference` and saves the owner.
  ResultMsg save11(DAO* other, int& reference);
  // `other` refers to the owner: saves the owner (its result unexamined),
  // writes its id into `reference` and saves `other`.
  ResultMsg save11r(DAO* other, int& reference);
  // `child` refers to the saved owner; the child is saved with `commitFlag`.
  ResultMsg add1N(DAO* child, int& reference, int commitFlag);
  // Unlinks the owner from `other`; nothing to do for an unsaved owner.
  ResultMsg remove11(DAO* other, int& reference);
  // Unlinks `other` from the owner; nothing to do for an unsaved owner.
  ResultMsg remove11r(DAO* other, int& reference);
  // Unlinks `child` from the saved owner, saving it with `commitFlag`.
  ResultMsg remove1N(DAO* child, int& reference, int commitFlag);
  // Matches the records of `oldList` and `newList` by id: the matched new
  // records and then the unmatched new ones go to `kept`, the unmatched old
  // ones to `removed` (neither list is cleared). With `keepRows` 0 every
  // record of `removed` is deleted, deferred, stopping at the first failure.
  // Null entries of any list are skipped.
  ResultMsg filterAndDelList(std::list<DAO*>& oldList, std::list<DAO*>& newList, std::list<DAO*>& kept,
                             std::list<DAO*>& removed, int keepRows);

  DAO* ownerDAO;
};

}  // namespace MarvaneSpace
