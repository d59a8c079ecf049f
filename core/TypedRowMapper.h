#pragma once

#include <typeinfo>

#include "core/Export.h"

namespace MarvaneSpace {

class DAO;
class Mapper;
class RowValues;
class StoredRow;

// A mapper that moves records to and from storage without the text form of
// an ITableData, to the same effect: fromStoredRow makes the record that
// fromTableData would make of the row's text, and valuesOf gives the values
// that toTableData would write as text. Every table's mapper is one; saves
// and finders use it where they can.
class ZEQ_COMMON_API TypedRowMapper {
 public:
  virtual DAO* fromStoredRow(const StoredRow& row) const = 0;
  // The columns of `record` as the values to store, valid while the mapper
  // lives and the record is unchanged; null when the record is not of the
  // mapper's class.
  virtual const RowValues* valuesOf(const DAO* record) = 0;

  // The typed side of `mapper`, or null for a mapper of another kind.
  static TypedRowMapper* of(Mapper* mapper);
  // Lets `of` reach mappers of class `type` through `cast` rather than a
  // dynamic_cast across the hierarchy, which costs a tenth of a save.
  static void registerClass(const std::type_info& type, TypedRowMapper* (*cast)(Mapper*));

 protected:
  ~TypedRowMapper() = default;
};

}  // namespace MarvaneSpace
