#pragma once

#include <string>

#include "MVNService/PlatformTypes.h"
#include "core/Export.h"

namespace MarvaneSpace {

class DAO;

// Turns records of one table into rows and back. Mappers live only within
// the operation that asked a record for one.
class ZEQ_COMMON_API Mapper {
 public:
  Mapper();
  Mapper(const Mapper&) = delete;
  Mapper& operator=(const Mapper&) = delete;

  // Fills `row` with the table name and every listed column of `record`
  // (never "id"); 1 and `row` untouched for a null record, else 0.
  virtual int toTableData(ITableData& row, const DAO* record) = 0;
  // A new record of the mapper's class from `row`, owned by the caller.
  virtual DAO* fromTableData(const ITableData& row) = 0;

  // Declared last so that the two operations keep the first slots.
  virtual ~Mapper();

  std::string entityInnerName;
};

}  // namespace MarvaneSpace
