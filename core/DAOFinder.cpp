#include "core/DAOFinder.h"

#include <memory>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "MVNService/StoredRow.h"
#include "MVNService/StringHelper.h"
#include "RecordOperations.h"
#include "TypedRowMapper.h"
#include "core/DAO.h"
#include "core/MarvaneNew.h"
#include "core/Mapper.h"

namespace MarvaneSpace {
namespace {

// "_sectionID" names the column the storage knows as "CSectionID_2".
std::string columnOfAttribute(InstanceDataManager& manager, const std::string& table,
                              const std::string& attribute) {
  const std::string prefix = StringHelper::stringStartWith(table, "T_M_") ? "M" : "C";
  std::string column;
  manager.getMNormalColInnerNameByName(table, prefix + (attribute.empty() ? "" : attribute.substr(1)), column);
  return column;
}

struct ManyAttributes {
  const std::vector<std::string>& attributes;
  const std::vector<std::string>& operations;
  const std::vector<std::string>& values;
  const char* connector;
};

std::list<IQueryCondition> manyConditions(InstanceDataManager& manager, const std::string& table,
                                          const ManyAttributes& many) {
  std::list<IQueryCondition> conditions;
  for (std::size_t i = 0; i < many.attributes.size(); ++i) {
    conditions.push_back({columnOfAttribute(manager, table, many.attributes[i]), many.operations[i],
                          many.values[i], i + 1 < many.attributes.size() ? many.connector : ""});
  }
  return conditions;
}

// The steps every finder shares: prototype, mapper, query, conversion.
// `conditionsFor` gets the manager and table of the prototype.
template <class Conditions>
ResultMsg findRecords(const std::string& className, const char* operationName, Conditions conditionsFor,
                      IOrderClause* order, std::list<DAO*>& records, bool firstOnly) {
  DAO* prototypeRecord = nullptr;
  ResultMsg result = DAO::CreateInstancePtr(className, prototypeRecord);
  std::unique_ptr<DAO> prototype(prototypeRecord);
  if (!prototype) return result;
  std::unique_ptr<Mapper> mapper(prototype->createMapper());
  if (!mapper) return result;
  const std::string& table = mapper->entityInnerName;
  InstanceDataManager* manager = prototype->getIDM();
  if (!manager) return databaseNotOpen(table);

  // Rows go to the records as they are read; a mapper of another kind than
  // the tables' own gets each one as text.
  const auto* direct = dynamic_cast<const TypedRowMapper*>(mapper.get());
  ITableData text;
  result = manager->readStoredRows(table, conditionsFor(*manager, table), order, [&](const StoredRow& row) {
    if (direct) {
      records.push_back(direct->fromStoredRow(row));
    } else {
      row.toTableData(text);
      records.push_back(mapper->fromTableData(text));
    }
    return !firstOnly;
  });
  if (result.code != 0) {
    MarvaneNew::LOGGER()->appendError(table + "DAOFinder::" + operationName + "()", result.message);
  }
  return result;
}

// The i-th operation and value belong to the i-th attribute; entries
// beyond the attributes are not used.
ResultMsg findByMany(const std::string& className, const char* operationName, const ManyAttributes& many,
                     std::list<DAO*>& records, IOrderClause* order) {
  if (many.operations.size() < many.attributes.size() || many.values.size() < many.attributes.size()) {
    return {1, "操作符或属性值的个数少于属性名的个数。"};
  }
  return findRecords(
      className, operationName,
      [&](InstanceDataManager& manager, const std::string& table) { return manyConditions(manager, table, many); },
      order, records, false);
}

}  // namespace

ResultMsg DAOFinder::findAll(std::string className, std::list<DAO*>& records, IOrderClause* order) {
  return findRecords(
      className, "findAll", [](InstanceDataManager&, const std::string&) { return std::list<IQueryCondition>(); },
      order, records, false);
}

ResultMsg DAOFinder::findByID(std::string className, int id, DAO*& record) {
  delete record;
  record = nullptr;
  std::list<DAO*> found;
  ResultMsg result = findRecords(
      className, "findByID",
      [id](InstanceDataManager&, const std::string&) {
        return std::list<IQueryCondition>{{"id", " = ", StringHelper::int2String(id), ""}};
      },
      nullptr, found, true);
  if (!found.empty()) record = found.front();
  return result;
}

ResultMsg DAOFinder::findByOneAttr(std::string className, std::string attribute, std::string operation,
                                   std::string value, std::list<DAO*>& records, IOrderClause* order) {
  return findRecords(
      className, "findByOneAttr",
      [&](InstanceDataManager& manager, const std::string& table) {
        return std::list<IQueryCondition>{{columnOfAttribute(manager, table, attribute), operation, value, ""}};
      },
      order, records, false);
}

ResultMsg DAOFinder::findByManyAndAttr(std::string className, std::vector<std::string> attributes,
                                       std::vector<std::string> operations, std::vector<std::string> values,
                                       std::list<DAO*>& records, IOrderClause* order) {
  return findByMany(className, "findByManyAndAttr", {attributes, operations, values, " and "}, records, order);
}

ResultMsg DAOFinder::findByManyOrAttr(std::string className, std::vector<std::string> attributes,
                                      std::vector<std::string> operations, std::vector<std::string> values,
                                      std::list<DAO*>& records, IOrderClause* order) {
  return findByMany(className, "findByManyOrAttr", {attributes, operations, values, " or "}, records, order);
}

}  // namespace MarvaneSpace
