#pragma once

#include <string>
#include <vector>

#include "MVNService/ModelSchema.h"
#include "core/Export.h"

namespace MarvaneSpace {

class DAO;

// The database a table lives in, decided by its record's base class.
enum class TableDatabase { Work, ProjectManage, Configuration };

// What the library knows of one declared table: enough to make its records,
// find its class by name and build the schema of the databases holding it.
struct RegisteredTable {
  std::string className;
  std::string innerName;
  TableDatabase database;
  DAO* (*create)();
  std::vector<ColumnSchema> columns;  // as stored, blob columns included
};

// Every table of the library registers itself where it is declared.
class ZEQ_COMMON_API TableRegistry {
 public:
  static void add(const RegisteredTable* table);
  // Sorted by class name.
  static std::vector<const RegisteredTable*> all();
  // Null for a name no table declares.
  static const RegisteredTable* find(const std::string& className);
};

}  // namespace MarvaneSpace
