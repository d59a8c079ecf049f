#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A work-database table that keeps one row. A record class derives from
// OneRowTable<itself>; it has this FindAll in place of the list one.
template <class Record>
class ZEQ_COMMON_API OneRowTable : public TableRecord<Record, subDBDAO> {
 public:
  // Sets `record` to the first stored row, owned by the caller; leaves it
  // unchanged when the table is empty or the read fails.
  static ResultMsg FindAll(Record*& record);
  // Writes the record over the stored row (taking that row's id), or inserts
  // it into an empty table, and commits at once whatever `ignored` says.
  // The look and the write hold the file's write lock together, so that
  // processes saving at once leave one row. When the stored row cannot be
  // read, or the lock cannot be had, nothing is written and that failure is
  // returned.
  ResultMsg save(int ignored) override;

 protected:
  OneRowTable() = default;
  ~OneRowTable() override = default;
};

}  // namespace MarvaneSpace
