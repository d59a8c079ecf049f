#pragma once

#include <list>
#include <string>
#include <vector>

#include "MVNService/PlatformTypes.h"
#include "core/Export.h"
#include "core/totalDAO.h"

namespace MarvaneSpace {

class Mapper;

// What every table's record class has: its mapper, a factory function and the
// static finders, written once over the table's column list. A record class
// derives from TableRecord<itself, its database base>.
template <class Record, class Base>
class ZEQ_COMMON_API TableRecord : public Base {
 public:
  Mapper* createMapper() override;
  // A new record of the class, owned by the caller.
  static DAO* createObject();
  // Appends every stored record of the class to `records`.
  static ResultMsg FindAll(std::list<Record*>& records);
  // Sets `record` to the record with this id; leaves it unchanged when none has it.
  static ResultMsg FindByID(int id, Record*& record);

 protected:
  // Clears DAO::name for tables that store it.
  TableRecord();
  ~TableRecord() override = default;

  // The ordered finders: `orderColumns` is a comma-separated list of stored
  // columns ("CSecctionID_14,CParentGeomID_14,Cindex_14") handed to storage
  // exactly as written, with the direction "ASC"; null keeps storage's order.
  static ResultMsg findAllInOrder(const char* orderColumns, std::list<Record*>& records);
  // The one-attribute finder of the table classes: "_" + field name, "  =  ", the value.
  static ResultMsg findByAttribute(const std::string& attribute, int value, std::list<Record*>& records,
                                   const char* orderColumns = nullptr);
  // The text finder: "_" + field name, "  like  ", and `pattern` as one quoted
  // literal with its quotes doubled. Nothing is added to it, so its "%" and "_"
  // are the caller's wildcards; the platform binds the literal as a value.
  static ResultMsg findByPattern(const std::string& attribute, const std::string& pattern,
                                 std::list<Record*>& records);
  // Records whose attributes all equal the values, with the operation " = ".
  static ResultMsg findByAttributes(const std::vector<std::string>& attributes,
                                    const std::vector<std::string>& values, std::list<Record*>& records);

 private:
  static ResultMsg findByOneAttribute(const std::string& attribute, const char* operation, const std::string& value,
                                      std::list<Record*>& records, const char* orderColumns);
};

}  // namespace MarvaneSpace
