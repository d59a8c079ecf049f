#pragma once

#include <cstdint>
#include <string>

#include "MVNService/MVNExport.h"

struct sqlite3_stmt;

namespace MarvaneSpace {

// Takes the values of a row to store, one call per column in slot order,
// each as it is: an integer, a double or a text (borrowed until the row is
// stored). A value storage refuses makes the row's store fail.
class MVN_SERVICE_API RowBinder {
 public:
  void integer(std::int64_t value);
  void real(double value);
  void text(const std::string& value);

 private:
  friend class InstanceDataManager;
  explicit RowBinder(sqlite3_stmt* stmt) : stmt_(stmt) {}

  sqlite3_stmt* stmt_;
  int next_ = 1;
  int refused_ = 0;  // the storage's code for the first value refused
};

// A row to store, given by its values rather than their text. Storing it
// stores what an ITableData of the same columns would store when each value
// is written as StringHelper writes it.
class MVN_SERVICE_API RowValues {
 public:
  virtual const std::string& tableName() const = 0;
  virtual int columnCount() const = 0;
  virtual const std::string& columnName(int slot) const = 0;
  // Hands the value of every slot below columnCount(), in order, to `binder`.
  virtual void bindValues(RowBinder& binder) const = 0;
  // Non-null when the columns are those of a list that stays the same for
  // the life of the process: rows giving the same pointer name the same
  // columns in the same order, so that storage checks them once.
  virtual const void* fixedColumns() const { return nullptr; }

 protected:
  ~RowValues() = default;
};

}  // namespace MarvaneSpace
