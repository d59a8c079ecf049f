#pragma once

// Checks shared by the suites of the table families, each run over a table of
// cases that the suite writes out: one-key finders, name columns and text
// columns. Records are made by class name through the factory and filled
// through their mapper's row by column name, so a case names only stored
// columns.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "MVNService/StringHelper.h"
#include "core/DAO.h"
#include "core/DAOFinder.h"
#include "core/Mapper.h"

namespace MarvaneSpace {

// What a finder appended behind a record that the caller's list already held.
struct Found {
  ResultMsg result;
  bool heldStaysFirst = false;
  std::vector<int> ids;  // sorted
};

// `find` called `times` times with `key` into one list; `result` is the last call's.
template <class Record, class Key>
Found findBehindHeldBy(ResultMsg (*find)(Key, std::list<Record*>&), const Key& key, int times = 1) {
  Record held;
  std::list<Record*> records{&held};
  Found found;
  for (int i = 0; i < times; ++i) found.result = find(key, records);
  found.heldStaysFirst = records.front() == &held;
  records.remove(&held);
  for (Record* record : records) {
    found.ids.push_back(record ? record->id : 0);
    delete record;
  }
  std::sort(found.ids.begin(), found.ids.end());
  return found;
}

template <class Record, ResultMsg (*Find)(int, std::list<Record*>&)>
Found findBehindHeld(int key) {
  return findBehindHeldBy(Find, key);
}

// A one-key finder: the column it must search, and the key a record holds
// there when it is saved as constructed.
struct FinderCase {
  const char* label;
  const char* className;
  const char* keyColumn;
  int defaultKey;
  Found (*find)(int key);
};
inline void PrintTo(const FinderCase& c, std::ostream* out) { *out << c.label; }

inline std::unique_ptr<DAO> recordOf(const std::string& className) {
  DAO* made = nullptr;
  EXPECT_EQ(DAO::CreateInstancePtr(className, made).code, 0);
  EXPECT_NE(made, nullptr) << className;
  return std::unique_ptr<DAO>(made);
}

// Saves a record whose `column` holds `value`; with `otherInts`, every other
// int column holds `otherInt`. Returns the stored id.
inline int storeWith(const std::string& className, const std::string& column, const std::string& value,
                     bool otherInts = false, int otherInt = 0) {
  std::unique_ptr<DAO> prototype = recordOf(className);
  if (!prototype) return 0;
  std::unique_ptr<Mapper> mapper(prototype->createMapper());
  ITableData row;
  mapper->toTableData(row, prototype.get());
  bool named = false;
  for (int i = 0; i < row.colCount; ++i) {
    if (row.colName[i] == column) {
      row.colValue[i] = value;
      named = true;
    } else if (otherInts && row.colType[i] == 1) {
      row.colValue[i] = StringHelper::int2String(otherInt);
    }
  }
  EXPECT_TRUE(named) << className << " writes no " << column;
  std::unique_ptr<DAO> record(mapper->fromTableData(row));
  EXPECT_EQ(record->save(0).code, 0) << className;
  return record->id;
}

// Two rows hold the key 7, a third the key 8 with 7 in every other int
// column, and a fourth is saved as constructed: each key finds its rows only,
// behind what the list held, and a key no row has finds nothing.
inline void expectFindsExactlyItsRows(const FinderCase& c) {
  const auto keyed = [&c](int key, int others) {
    return storeWith(c.className, c.keyColumn, StringHelper::int2String(key), true, others);
  };
  const int first = keyed(7, 8);
  const int second = keyed(7, 8);
  const int decoy = keyed(8, 7);
  std::unique_ptr<DAO> untouched = recordOf(c.className);
  ASSERT_EQ(untouched->save(0).code, 0);
  ASSERT_NE(c.defaultKey, 7);
  ASSERT_NE(c.defaultKey, 8);

  const struct {
    int key;
    std::vector<int> ids;
  } expectations[] = {{7, {first, second}}, {8, {decoy}}, {c.defaultKey, {untouched->id}}, {4242, {}}};
  for (const auto& expected : expectations) {
    const Found found = c.find(expected.key);
    EXPECT_EQ(found.result.code, 0) << c.label << " " << expected.key << ": " << found.result.message;
    EXPECT_TRUE(found.heldStaysFirst) << c.label << " " << expected.key;
    EXPECT_EQ(found.ids, expected.ids) << c.label << " " << expected.key;
  }
}

// The one value of `column` in row `id`, read over a connection of its own;
// `type` receives its storage class.
inline std::string storedValue(const std::string& path, const std::string& table, const std::string& column, int id,
                               std::string& type) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "SELECT \"" + column + "\", typeof(\"" + column + "\") FROM \"" + table + "\" WHERE id = ?";
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_bind_int(stmt, 1, id);
  std::string value = "<no row>";
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    value = text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0))) : "<null>";
    type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

inline std::string innerNameOf(const std::string& className) {
  std::unique_ptr<DAO> prototype = recordOf(className);
  std::unique_ptr<Mapper> mapper(prototype->createMapper());
  return mapper->entityInnerName;
}

inline std::unique_ptr<DAO> foundByID(const std::string& className, int id) {
  DAO* found = nullptr;
  EXPECT_EQ(DAOFinder().findByID(className, id, found).code, 0);
  EXPECT_NE(found, nullptr) << className << " " << id;
  return std::unique_ptr<DAO>(found);
}

// Where a table keeps DAO::name: the column and its position from 1, or
// position 0 for a table that does not store it.
struct NameCase {
  const char* className;
  int position;
  const char* column;
};
inline void PrintTo(const NameCase& c, std::ostream* out) { *out << c.className; }

inline void expectNameAtItsPosition(const NameCase& c, const std::string& workPath) {
  std::unique_ptr<DAO> record = recordOf(c.className);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->name, c.position ? "" : "new DAO");
  const std::string name = " member 'A', 7; 中文 ";
  record->name = name;
  std::unique_ptr<Mapper> mapper(record->createMapper());
  ITableData row;
  ASSERT_EQ(mapper->toTableData(row, record.get()), 0);
  for (int i = 0; i < row.colCount; ++i) {
    const bool isName = i == c.position - 1;
    EXPECT_EQ(row.colName[i] == c.column, isName) << c.className << " slot " << i << " " << row.colName[i];
    EXPECT_EQ(row.colValue[i] == name, isName) << c.className << " slot " << i << " " << row.colName[i];
    if (isName) EXPECT_EQ(row.colType[i], 2) << c.className;
  }
  ASSERT_EQ(record->save(0).code, 0);
  if (c.position) {
    std::string type;
    EXPECT_EQ(storedValue(workPath, mapper->entityInnerName, c.column, record->id, type), name) << c.className;
  }
  std::unique_ptr<DAO> readBack = foundByID(c.className, record->id);
  ASSERT_NE(readBack, nullptr);
  EXPECT_EQ(readBack->name, c.position ? name : "new DAO") << c.className;
}

// A text column whose values look like numbers keeps them as text.
struct TextColumnCase {
  const char* className;
  const char* column;
};
inline void PrintTo(const TextColumnCase& c, std::ostream* out) { *out << c.className << " " << c.column; }

inline void expectTextKeptAsText(const TextColumnCase& c, const std::string& workPath) {
  for (const std::string text : {"007", "1.50E+02", "-0", " 12", "12, 13;14", ""}) {
    const int id = storeWith(c.className, c.column, text);
    std::string type;
    EXPECT_EQ(storedValue(workPath, innerNameOf(c.className), c.column, id, type), text) << c.className;
    EXPECT_EQ(type, "text") << c.className << " '" << text << "'";
    std::unique_ptr<DAO> readBack = foundByID(c.className, id);
    ASSERT_NE(readBack, nullptr);
    std::unique_ptr<Mapper> mapper(readBack->createMapper());
    ITableData row;
    mapper->toTableData(row, readBack.get());
    const auto slot = std::find(row.colName, row.colName + row.colCount, c.column) - row.colName;
    ASSERT_LT(slot, row.colCount) << c.column;
    EXPECT_EQ(row.colType[slot], 2) << c.className;
    EXPECT_EQ(row.colValue[slot], text) << c.className;
  }
}

// An id-list pair: the text column it keeps, the table's other id-list
// column (or null), and its writer and reader, called on a record of the
// class.
struct IdListCase {
  const char* label;
  const char* className;
  const char* column;
  const char* otherList;
  ResultMsg (*save)(DAO& record, std::list<int> ids);
  ResultMsg (*read)(DAO& record, std::list<int>& ids);
};
inline void PrintTo(const IdListCase& c, std::ostream* out) { *out << c.label; }

template <class Record, ResultMsg (Record::*Save)(std::list<int>), ResultMsg (Record::*Read)(std::list<int>&)>
IdListCase idListCase(const char* label, const char* className, const char* column, const char* otherList = nullptr) {
  return {label, className, column, otherList,
          [](DAO& record, std::list<int> ids) { return (dynamic_cast<Record&>(record).*Save)(std::move(ids)); },
          [](DAO& record, std::list<int>& ids) { return (dynamic_cast<Record&>(record).*Read)(ids); }};
}

// Each column's value, read over a connection of its own.
inline std::vector<std::string> storedColumns(const std::string& path, const std::string& table, const ITableData& row,
                                              int id) {
  std::vector<std::string> values;
  for (int i = 0; i < row.colCount; ++i) {
    std::string type;
    values.push_back(storedValue(path, table, row.colName[i], id, type));
  }
  return values;
}

// The writer, on a new record whose every column holds a value of its own
// (its list column a stale list), stores the list's text and the whole
// record at once and gives the record its new id; the record that FindByID
// reads back holds the same values, and its reader appends the saved ids
// behind what the caller's list held. A second save updates that row.
inline void expectIdListRoundTrips(const IdListCase& c, const std::string& workPath) {
  const std::string table = innerNameOf(c.className);
  const struct {
    std::list<int> ids;
    const char* text;
  } lists[] = {{{12, 5, 40}, "12,5,40"}, {{8, 3, 8}, "8,3,8"}, {{-1, 7}, "-1,7"}, {{}, ""}};
  for (const auto& list : lists) {
    SCOPED_TRACE(std::string(c.label) + " '" + list.text + "'");
    std::unique_ptr<DAO> record = recordOf(c.className);
    ASSERT_NE(record, nullptr);
    std::unique_ptr<Mapper> mapper(record->createMapper());
    ITableData row;
    mapper->toTableData(row, record.get());
    for (int i = 0; i < row.colCount; ++i) {
      if (row.colName[i] == c.column) {
        row.colValue[i] = "99,98";
      } else if (c.otherList && row.colName[i] == c.otherList) {
        row.colValue[i] = "3,4";
      } else {
        row.colValue[i] = row.colType[i] == 1 ? StringHelper::int2String(60 + i)
                          : row.colType[i] == 3 ? StringHelper::doubleTostring(i + 0.5)
                                                : "text " + std::to_string(i);
      }
    }
    record.reset(mapper->fromTableData(row));
    record->id = -1;

    const ResultMsg saved = c.save(*record, list.ids);
    ASSERT_EQ(saved.code, 0) << saved.message;
    ASSERT_GT(record->id, 0);
    std::string type;
    EXPECT_EQ(storedValue(workPath, table, c.column, record->id, type), list.text);
    EXPECT_EQ(type, "text");
    if (c.otherList) EXPECT_EQ(storedValue(workPath, table, c.otherList, record->id, type), "3,4");
    ITableData written;
    mapper->toTableData(written, record.get());
    const std::vector<std::string> stored = storedColumns(workPath, table, written, record->id);

    std::unique_ptr<DAO> readBack = foundByID(c.className, record->id);
    ASSERT_NE(readBack, nullptr);
    ITableData read;
    mapper->toTableData(read, readBack.get());
    for (int i = 0; i < written.colCount; ++i) {
      EXPECT_EQ(read.colValue[i], written.colValue[i]) << written.colName[i];
      const bool isDouble = written.colType[i] == 3;
      EXPECT_EQ(isDouble ? StringHelper::doubleTostring(StringHelper::stringTodouble(stored[i])) : stored[i],
                written.colValue[i])
          << written.colName[i];
    }
    std::list<int> ids{99};
    EXPECT_EQ(c.read(*readBack, ids).code, 0);
    std::list<int> expected{99};
    expected.insert(expected.end(), list.ids.begin(), list.ids.end());
    EXPECT_EQ(ids, expected);

    const int id = record->id;
    ASSERT_EQ(c.save(*record, {21, 22}).code, 0);
    EXPECT_EQ(record->id, id);
    EXPECT_EQ(storedValue(workPath, table, c.column, id, type), "21,22");
  }
}

// Names the tests of the case tables above: a case's label, or its class
// (and column).
struct CaseName {
  std::string operator()(const ::testing::TestParamInfo<FinderCase>& info) const { return info.param.label; }
  std::string operator()(const ::testing::TestParamInfo<IdListCase>& info) const { return info.param.label; }
  std::string operator()(const ::testing::TestParamInfo<NameCase>& info) const { return info.param.className; }
  std::string operator()(const ::testing::TestParamInfo<TextColumnCase>& info) const {
    return std::string(info.param.className) + "_" + info.param.column;
  }
};

}  // namespace MarvaneSpace
