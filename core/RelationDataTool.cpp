/*
 * Links records by writing the id of one into an int field of another and saving the record that
 * holds the field. The link calls check their arguments and end in the helper link; the remove
 * calls go on only when the field still names the expected record. The list function needs no
 * owner: it compares two lists by id and can delete what dropped out.
 */
#include "core/RelationDataTool.h"

#include <algorithm>

#include "core/DAO.h"

namespace MarvaneSpace {
namespace {

const ResultMsg kErrorInput{1, "RUN_ERROR_INPUT"};
const ResultMsg kNullInput{1, "RUN_FAIL_UNNULL_INPUT"};
const ResultMsg kUnsavedParent{1, "RUN_FAIL_UNSAVEDPARENT"};

bool isSaved(const DAO* record) { return record->id > 0; }

// Writes `value` into the reference and saves its holder with `commitFlag`.
ResultMsg link(DAO& holder, int& reference, int value, int commitFlag) {
  reference = value;
  return holder.save(commitFlag);
}

}  // namespace

RelationDataTool::RelationDataTool(DAO* owner) : ownerDAO(owner) {}
RelationDataTool::RelationDataTool() : ownerDAO(nullptr) {}
RelationDataTool::~RelationDataTool() = default;

ResultMsg RelationDataTool::save11(DAO* other, int& reference) {
  if (!ownerDAO) return kErrorInput;
  if (!other) return kNullInput;
  if (!isSaved(ownerDAO)) return kUnsavedParent;
  // The other record's id is the value to be stored, so it must exist first; a failed save returns
  // before the reference is touched.
  if (!isSaved(other)) {
    const ResultMsg saved = other->save(0);
    if (saved.code != 0) return saved;
  }
  return link(*ownerDAO, reference, other->id, 0);
}

ResultMsg RelationDataTool::save11r(DAO* other, int& reference) {
  if (!ownerDAO || !other) return kErrorInput;
  ownerDAO->save(0);
  return link(*other, reference, ownerDAO->id, 0);
}

ResultMsg RelationDataTool::add1N(DAO* child, int& reference, int commitFlag) {
  if (!ownerDAO || !child || !isSaved(ownerDAO)) return kErrorInput;
  return link(*child, reference, ownerDAO->id, commitFlag);
}

ResultMsg RelationDataTool::remove11(DAO* other, int& reference) {
  if (!ownerDAO) return kErrorInput;
  if (!isSaved(ownerDAO)) return {};
  if (!other || reference != other->id) return kErrorInput;
  // Saved ids are above 0, so -1 can name no record.
  return link(*ownerDAO, reference, -1, 0);
}

ResultMsg RelationDataTool::remove11r(DAO* other, int& reference) {
  if (!ownerDAO) return kErrorInput;
  if (!isSaved(ownerDAO)) return {};
  if (!other || reference != ownerDAO->id) return kErrorInput;
  return link(*other, reference, -1, 0);
}

ResultMsg RelationDataTool::remove1N(DAO* child, int& reference, int commitFlag) {
  if (!ownerDAO || !child || !isSaved(ownerDAO) || reference != ownerDAO->id) return kErrorInput;
  return link(*child, reference, -1, commitFlag);
}

// Matching is by id, and kept receives the new list's objects. Old ids 1, 2, 3 against new 3, 2, 9
// give kept 2, 3, 9 and removed 1.
ResultMsg RelationDataTool::filterAndDelList(std::list<DAO*>& oldList, std::list<DAO*>& newList,
                                             std::list<DAO*>& kept, std::list<DAO*>& removed, int keepRows) {
  // Null entries stand for no record: they match nothing and are skipped.
  const auto withIdOf = [](const DAO* record) {
    return [record](const DAO* other) { return other && other->id == record->id; };
  };
  for (DAO* oldRecord : oldList) {
    if (!oldRecord) continue;
    auto match = std::find_if(newList.begin(), newList.end(), withIdOf(oldRecord));
    if (match != newList.end()) kept.push_back(*match);
    else removed.push_back(oldRecord);
  }
  for (DAO* newRecord : newList) {
    if (newRecord && std::none_of(oldList.begin(), oldList.end(), withIdOf(newRecord))) kept.push_back(newRecord);
  }
  if (keepRows != 0) return {};
  ResultMsg result;
  // Both output lists are appended to, so records the caller already had in removed are deleted
  // too. The first failed deletion ends the loop.
  for (DAO* record : removed) {
    if (!record) continue;
    result = record->delself(1);
    if (result.code != 0) return result;
  }
  return result;
}

}  // namespace MarvaneSpace
