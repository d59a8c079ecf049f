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
// `conditionsFor` gets the manager and table of the prototype; `keep` gets
// each record made, in the order of the rows, and says whether to go on.
template <class Conditions, class Keep>
ResultMsg findRecords(std::string className, const char* operationName, Conditions conditionsFor,
                      IOrderClause* order, Keep keep) {
  DAO* prototypeRecord = nullptr;
  ResultMsg result = DAO::CreateInstancePtr(std::move(className), prototypeRecord);
  std::unique_ptr<DAO> prototype(prototypeRecord);
  if (!prototype) return result;
  std::unique_ptr<Mapper> mapper(prototype->createMapper());
  if (!mapper) return result;
  const std::string& table = mapper->entityInnerName;
  InstanceDataManager* manager = prototype->getIDM();
  if (!manager) return databaseNotOpen(table);

  // Rows go to the records as they are read; a mapper of another kind than
  // the tables' own gets each one as text. The reader is reached through
  // one pointer, so that the callback needs no memory of its own.
  struct Reader {
    const TypedRowMapper* direct;
    Mapper& mapper;
    Keep& keep;
    std::unique_ptr<ITableData> text;

    bool operator()(const StoredRow& row) {
      if (direct) return keep(direct->fromStoredRow(row));
      if (!text) text = std::make_unique<ITableData>();
      row.toTableData(*text);
      return keep(mapper.fromTableData(*text));
    }
  } reader{TypedRowMapper::of(mapper.get()), *mapper, keep, nullptr};
  result = manager->readStoredRows(table, conditionsFor(*manager, table), order,
                                   [&reader](const StoredRow& row) { return reader(row); });
  if (result.code != 0) {
    MarvaneNew::LOGGER()->appendError(table + "DAOFinder::" + operationName + "()", result.message);
  }
  return result;
}

// Keeps every record at the end of `records`.
auto appendTo(std::list<DAO*>& records) {
  return [&records](DAO* record) {
    records.push_back(record);
    return true;
  };
}

// The i-th operation and value belong to the i-th attribute; entries
// beyond the attributes are not used.
ResultMsg findByMany(std::string className, const char* operationName, const ManyAttributes& many,
                     std::list<DAO*>& records, IOrderClause* order) {
  if (many.operations.size() < many.attributes.size() || many.values.size() < many.attributes.size()) {
    return {1, "操作符或属性值的个数少于属性名的个数。"};
  }
  return findRecords(
      std::move(className), operationName,
      [&](InstanceDataManager& manager, const std::string& table) { return manyConditions(manager, table, many); },
      order, appendTo(records));
}

}  // namespace

ResultMsg DAOFinder::findAll(std::string className, std::list<DAO*>& records, IOrderClause* order) {
  return findRecords(
      std::move(className), "findAll", [](InstanceDataManager&, const std::string&) { return std::list<IQueryCondition>(); },
      order, appendTo(records));
}

ResultMsg DAOFinder::findByID(std::string className, int id, DAO*& record) {
  delete record;
  record = nullptr;
  return findRecords(
      std::move(className), "findByID",
      [id](InstanceDataManager&, const std::string&) {
        return std::list<IQueryCondition>{{"id", " = ", StringHelper::int2String(id), ""}};
      },
      nullptr, [&record](DAO* found) {
        record = found;
        return false;  // the first row only
      });
}

ResultMsg DAOFinder::findByOneAttr(std::string className, std::string attribute, std::string operation,
                                   std::string value, std::list<DAO*>& records, IOrderClause* order) {
  return findRecords(
      std::move(className), "findByOneAttr",
      [&](InstanceDataManager& manager, const std::string& table) {
        return std::list<IQueryCondition>{{columnOfAttribute(manager, table, attribute), operation, value, ""}};
      },
      order, appendTo(records));
}

ResultMsg DAOFinder::findByManyAndAttr(std::string className, std::vector<std::string> attributes,
                                       std::vector<std::string> operations, std::vector<std::string> values,
                                       std::list<DAO*>& records, IOrderClause* order) {
  return findByMany(std::move(className), "findByManyAndAttr", {attributes, operations, values, " and "}, records, order);
}

ResultMsg DAOFinder::findByManyOrAttr(std::string className, std::vector<std::string> attributes,
                                      std::vector<std::string> operations, std::vector<std::string> values,
                                      std::list<DAO*>& records, IOrderClause* order) {
  return findByMany(std::move(className), "findByManyOrAttr", {attributes, operations, values, " or "}, records, order);
}

}  // namespace MarvaneSpace
