#pragma once

namespace MarvaneSpace {

class DAO;
class StoredRow;

// A mapper that reads a record straight from a stored row, without the text
// form of an ITableData; the record is the one fromTableData would make of
// that text. Every table's mapper is one; finders use it where they can.
class StoredRowMapper {
 public:
  virtual DAO* fromStoredRow(const StoredRow& row) const = 0;

 protected:
  ~StoredRowMapper() = default;
};

}  // namespace MarvaneSpace
