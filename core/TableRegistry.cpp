#include "core/TableRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace MarvaneSpace {
namespace {

// Filled while the library loads, by every table's declaration.
std::map<std::string, const RegisteredTable*>& tables() {
  static std::map<std::string, const RegisteredTable*> byClassName;
  return byClassName;
}

// The same, hashed: every finder looks its class up.
std::unordered_map<std::string, const RegisteredTable*>& index() {
  static std::unordered_map<std::string, const RegisteredTable*> byClassName;
  return byClassName;
}

}  // namespace

void TableRegistry::add(const RegisteredTable* table) {
  tables()[table->className] = table;
  index()[table->className] = table;
}

std::vector<const RegisteredTable*> TableRegistry::all() {
  std::vector<const RegisteredTable*> list;
  for (const auto& entry : tables()) list.push_back(entry.second);
  return list;
}

const RegisteredTable* TableRegistry::find(const std::string& className) {
  auto it = index().find(className);
  return it == index().end() ? nullptr : it->second;
}

}  // namespace MarvaneSpace
