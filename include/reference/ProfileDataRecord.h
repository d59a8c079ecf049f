#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"

namespace MarvaneSpace {

// One profile shape: the fields the configuration database's profile library
// and the project's profile table share, under their own column names in
// each, and their three text finders. The profile's name is DAO::name; the
// texts are stored and returned as given.
template <class Record, class Base>
class ZEQ_COMMON_API ProfileDataRecord : public TableRecord<Record, Base> {
 public:
  // Each appends the profiles whose column is like `pattern`, taken whole:
  // "%" and "_" in it are wildcards and none is added, so a pattern without
  // them matches the whole value. The pattern is passed as a value, never as
  // SQL. The list is never cleared.
  static ResultMsg FindByStandardGroupName(std::string pattern, std::list<Record*>& records) {
    return TableRecord<Record, Base>::findByPattern("_standardGroupName", pattern, records);
  }
  static ResultMsg FindBySubStandardGroupName(std::string pattern, std::list<Record*>& records) {
    return TableRecord<Record, Base>::findByPattern("_subStandardGroupName", pattern, records);
  }
  static ResultMsg FindByType(std::string pattern, std::list<Record*>& records) {
    return TableRecord<Record, Base>::findByPattern("_type", pattern, records);
  }

  int _code = 0;
  std::string _gUID;
  std::string _imageFilePath;
  std::string _necessaryParaNames;
  std::string _necessaryParaValues;
  std::string _optionalParaNames;
  std::string _optionalParaValues;
  std::string _standardGroupName;
  std::string _subStandardGroupName;
  std::string _techType;
  std::string _type;

 protected:
  ProfileDataRecord() = default;
  ~ProfileDataRecord() override = default;
};

}  // namespace MarvaneSpace
