#pragma once

#include <list>
#include <string>
#include <vector>

#include "MVNService/PlatformTypes.h"
#include "core/Export.h"

namespace MarvaneSpace {

class DAO;

// Finds records of any class by its name ("D2_SectionDAO"). Found records are
// appended to the caller's list, which is never cleared, and belong to the
// caller. Attribute names are "_" + the field name with its first letter
// lowered ("_sectionID"); operation and value texts go to storage as given.
class ZEQ_COMMON_API DAOFinder {
 public:
  ResultMsg findAll(std::string className, std::list<DAO*>& records, IOrderClause* order);
  // Deletes what `record` holds first; `record` stays null when no row has the id.
  ResultMsg findByID(std::string className, int id, DAO*& record);
  ResultMsg findByOneAttr(std::string className, std::string attribute, std::string operation,
                          std::string value, std::list<DAO*>& records, IOrderClause* order);
  // All conditions must hold; the i-th operation and value belong to the i-th
  // attribute; entries beyond the attributes are not used. Fewer operations
  // or values than attributes are refused with code 1.
  ResultMsg findByManyAndAttr(std::string className, std::vector<std::string> attributes,
                              std::vector<std::string> operations, std::vector<std::string> values,
                              std::list<DAO*>& records, IOrderClause* order);
  // As findByManyAndAttr, with any one condition enough.
  ResultMsg findByManyOrAttr(std::string className, std::vector<std::string> attributes,
                             std::vector<std::string> operations, std::vector<std::string> values,
                             std::list<DAO*>& records, IOrderClause* order);
};

}  // namespace MarvaneSpace
