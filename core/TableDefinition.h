#pragma once

// The machinery behind every table declaration: a table's source file
// defines TableOf<Record>::spec (its inner name and column list) and
// instantiates TableRecord<Record, Base> once. Not part of the public headers.

#include <bitset>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "MVNService/ModelSchema.h"
#include "MVNService/RowValues.h"
#include "MVNService/StoredRow.h"
#include "MVNService/StringHelper.h"
#include "RecordOperations.h"
#include "TypedRowMapper.h"
#include "core/DAOFinder.h"
#include "core/OneRowTable.h"
#include "core/TableRecord.h"
#include "core/TableRegistry.h"
#include "core/dataDictionaryDAO.h"
#include "core/subDBMapper.h"
#include "core/totalDAO.h"
#include "core/totalMapper.h"

namespace MarvaneSpace {

// Marks the column that stores DAO::name.
struct NameColumn {};

// The number a row's text holds. Text in the form the platform writes is
// read in place; any other text (blanks, a '+', trailing characters, a value
// out of range) goes to `convert`, the StringHelper function whose rules
// decide. Both read such text to the same number, but StringHelper takes its
// text by value, which would copy every value of every row.
template <class Number>
Number numberFrom(const std::string& text, Number (*convert)(std::string)) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  if (!text.empty() && parsed.ec == std::errc() && parsed.ptr == end) return value;
  return convert(text);
}

inline std::string storedText(const StoredRow& row, int slot) {
  std::string text;
  row.textAt(slot, text);
  return text;
}

// The id's value: a stored integer in range is taken as it is; any other
// value is read from its text, as a text row would be.
inline int storedId(const StoredRow& row, int slot, const StoredValue& value) {
  if (value.kind == StoredValue::kInteger && value.integer >= std::numeric_limits<int>::min() &&
      value.integer <= std::numeric_limits<int>::max()) {
    return static_cast<int>(value.integer);
  }
  return numberFrom(storedText(row, slot), &StringHelper::string2int);
}

template <class Record>
class Column;

// A slot of a stored row and the field of type `Field` its value fills; a
// value stored as another kind goes through `column`.
template <class Record, class Field>
struct SlotRead {
  int slot;
  Field Record::*field;
  const Column<Record>* column;
};

// Where the values of a row go in a record: the slot of "id" (-1: none)
// and, by the type of the field filled and in slot order, each slot with its
// column; then the columns that no slot names, which read as "".
template <class Record>
struct ReadPlan {
  std::uint64_t layout = 0;  // of the stored rows the plan is for
  int idSlot = -1;
  std::vector<SlotRead<Record, int>> ints;
  std::vector<SlotRead<Record, double>> doubles;
  std::vector<SlotRead<Record, std::string>> texts;
  std::vector<const Column<Record>*> unread;
};

// One stored column: its inner name, its type code and the field it maps.
template <class Record>
class Column {
 public:
  Column(const char* innerName, int Record::*field) : name_(innerName), type_(kColumnInteger), int_(field) {}
  Column(const char* innerName, double Record::*field) : name_(innerName), type_(kColumnDouble), double_(field) {}
  Column(const char* innerName, std::string Record::*field) : name_(innerName), type_(kColumnText), text_(field) {}
  Column(const char* innerName, NameColumn)
      : name_(innerName), type_(kColumnText), isName_(true), text_(&Record::name) {}

  const std::string& name() const { return name_; }
  int type() const { return type_; }
  bool isName() const { return isName_; }

  void bindTo(RowBinder& binder, const Record& record) const {
    switch (type_) {
      case kColumnInteger: binder.integer(record.*int_); break;
      case kColumnDouble: binder.real(record.*double_); break;
      default: binder.text(record.*text_); break;
    }
  }

  std::string toText(const Record& record) const {
    switch (type_) {
      case kColumnInteger: return StringHelper::int2String(record.*int_);
      case kColumnDouble: return StringHelper::doubleTostring(record.*double_);
      default: return record.*text_;
    }
  }

  void fromText(Record& record, const std::string& text) const {
    switch (type_) {
      case kColumnInteger: record.*int_ = numberFrom(text, &StringHelper::string2int); break;
      case kColumnDouble: record.*double_ = numberFrom(text, &StringHelper::stringTodouble); break;
      default: record.*text_ = text; break;
    }
  }

  // Adds the read of `slot` into this column to the plan.
  void planRead(int slot, ReadPlan<Record>& plan) const {
    switch (type_) {
      case kColumnInteger: plan.ints.push_back({slot, int_, this}); break;
      case kColumnDouble: plan.doubles.push_back({slot, double_, this}); break;
      default: plan.texts.push_back({slot, text_, this}); break;
    }
  }

  // What fromText makes of the text of the value in `slot` of `row`, for a
  // value stored as another kind than the field's.
  __attribute__((noinline)) void fromOtherStored(Record& record, const StoredRow& row, int slot) const {
    if (type_ == kColumnText) row.textAt(slot, record.*text_);
    else fromText(record, storedText(row, slot));
  }

 private:
  std::string name_;
  int type_;
  bool isName_ = false;
  int Record::*int_ = nullptr;
  double Record::*double_ = nullptr;
  std::string Record::*text_ = nullptr;  // DAO::name for the name column
};

template <class Record>
class TableMapper;

template <class Record>
constexpr TableDatabase databaseOf() {
  if constexpr (std::is_base_of_v<totalDAO, Record>) return TableDatabase::ProjectManage;
  else if constexpr (std::is_base_of_v<dataDictionaryDAO, Record>) return TableDatabase::Configuration;
  else return TableDatabase::Work;
}

template <class Record>
DAO* makeRecord() {
  return new Record();
}

// A table: its class name, inner name and columns in the mapper's order.
// Constructing it registers the table with the factory and the schema.
template <class Record>
class TableSpec {
 public:
  // `initialName` is what a new record's DAO::name holds when the table
  // stores it; `storageOnly` lists columns that are stored but not mapped.
  TableSpec(const char* recordClass, const char* tableName, std::vector<Column<Record>> columnList,
            const char* nameOfNewRecord = "", std::vector<ColumnSchema> storageOnly = {})
      : className(recordClass), innerName(tableName), columns(std::move(columnList)), initialName(nameOfNewRecord) {
    for (std::size_t i = 0; i < this->columns.size(); ++i) {
      slotOf.emplace(this->columns[i].name(), i);
      hasNameColumn = hasNameColumn || this->columns[i].isName();
      registration.columns.push_back({this->columns[i].name(), this->columns[i].type()});
    }
    for (ColumnSchema& column : storageOnly) registration.columns.push_back(std::move(column));
    registration.className = recordClass;
    registration.innerName = tableName;
    registration.database = databaseOf<Record>();
    registration.create = &makeRecord<Record>;
    TableRegistry::add(&registration);
    TypedRowMapper::registerClass(typeid(TableMapper<Record>), &TableMapper<Record>::typedSide);
  }

  const std::string className;
  const std::string innerName;
  const std::vector<Column<Record>> columns;
  const std::string initialName;
  bool hasNameColumn = false;
  std::unordered_map<std::string, std::size_t> slotOf;  // column name -> index in `columns`
  RegisteredTable registration;

  // The index in `columns` of the column named, or -1. Rows read from
  // storage hold "id" and then the columns in the table's order, which is
  // normally this list's, so the column that would sit at `slot` is tried
  // before the name index.
  std::ptrdiff_t columnAt(int slot, const std::string& name) const {
    const auto expected = static_cast<std::size_t>(slot) - 1;
    if (slot > 0 && expected < columns.size() && columns[expected].name() == name) {
      return static_cast<std::ptrdiff_t>(expected);
    }
    auto it = slotOf.find(name);
    return it == slotOf.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
  }

  // The plan for stored rows of the layout `row` has, made by `make` the
  // first time that layout comes and kept until another comes. Valid until
  // the next call: records are used from one thread at a time (MarvaneNew).
  template <class Make>
  const ReadPlan<Record>& storedPlan(const StoredRow& row, Make make) const {
    if (storedPlan_.layout != row.layout()) {
      storedPlan_ = make();
      storedPlan_.layout = row.layout();
    }
    return storedPlan_;
  }

 private:
  mutable ReadPlan<Record> storedPlan_;  // layout 0: none yet
};

// `record` as a pointer to `Record`, or null. A record of exactly that class
// is cast by its type alone, which costs less than a dynamic_cast; a record
// of a class derived from it takes the dynamic_cast.
template <class Record, class Any>
auto* recordOf(Any* record) {
  using Target = std::conditional_t<std::is_const_v<Any>, const Record, Record>;
  if (record && typeid(*record) == typeid(Record)) return static_cast<Target*>(record);
  return dynamic_cast<Target*>(record);
}

template <class Record>
struct TableOf {
  static const TableSpec<Record> spec;
};

template <class Record>
using MapperBaseOf = std::conditional_t<std::is_base_of_v<totalDAO, Record>, totalMapper, subDBMapper>;

// The mapper of every table, driven by its column list.
template <class Record>
class TableMapper final : public MapperBaseOf<Record>, public TypedRowMapper, public RowValues {
 public:
  TableMapper() { this->entityInnerName = TableOf<Record>::spec.innerName; }

  static TypedRowMapper* typedSide(Mapper* mapper) { return static_cast<TableMapper*>(mapper); }

  int toTableData(ITableData& row, const DAO* record) override {
    const auto* typed = recordOf<Record>(record);
    if (!typed) return 1;
    const auto& columns = TableOf<Record>::spec.columns;
    row.tableName = this->entityInnerName;
    row.colCount = static_cast<int>(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      row.colName[i] = columns[i].name();
      row.colType[i] = columns[i].type();
      row.colValue[i] = columns[i].toText(*typed);
    }
    return 0;
  }

  DAO* fromTableData(const ITableData& row) override {
    const TextSlots slots{row};
    return fromRow(slots, planOf(slots));
  }
  DAO* fromStoredRow(const StoredRow& row) const override {
    const StoredSlots slots{row};
    return fromRow(slots, TableOf<Record>::spec.storedPlan(row, [&slots] { return planOf(slots); }));
  }

  const RowValues* valuesOf(const DAO* record) override {
    record_ = recordOf<Record>(record);
    return record_ ? this : nullptr;
  }
  const std::string& tableName() const override { return this->entityInnerName; }
  int columnCount() const override { return static_cast<int>(TableOf<Record>::spec.columns.size()); }
  const std::string& columnName(int slot) const override {
    return TableOf<Record>::spec.columns[static_cast<std::size_t>(slot)].name();
  }
  void bindValues(RowBinder& binder) const override {
    for (const Column<Record>& column : TableOf<Record>::spec.columns) column.bindTo(binder, *record_);
  }
  const void* fixedColumns() const override { return &TableOf<Record>::spec.columns; }

 private:
  const Record* record_ = nullptr;

  // The two kinds of row, seen slot by slot. A text row is searched through
  // all its 80 slots, whatever colCount says.
  struct TextSlots {
    const ITableData& row;
    int count() const { return kTableDataColumns; }
    const std::string& name(int slot) const { return row.colName[slot]; }
    int id(int slot) const { return numberFrom(row.colValue[slot], &StringHelper::string2int); }
    template <class Field>
    void fill(const SlotRead<Record, Field>& read, Record& record) const {
      read.column->fromText(record, row.colValue[read.slot]);
    }
  };
  // Read with one call into storage; valid while the row is.
  struct StoredSlots {
    explicit StoredSlots(const StoredRow& stored) : row(stored) { row.readValues(values); }
    const StoredRow& row;
    StoredValue values[kTableDataColumns];  // a stored row holds no more
    int count() const { return row.columnCount(); }
    const std::string& name(int slot) const { return row.columnName(slot); }
    int id(int slot) const { return storedId(row, slot, values[slot]); }
    // A value already of the field's kind is taken as it is.
    void fill(const SlotRead<Record, int>& read, Record& record) const {
      const StoredValue& value = values[read.slot];
      if (value.kind == StoredValue::kInteger && value.integer >= std::numeric_limits<int>::min() &&
          value.integer <= std::numeric_limits<int>::max()) {
        record.*read.field = static_cast<int>(value.integer);
      } else {
        read.column->fromOtherStored(record, row, read.slot);
      }
    }
    void fill(const SlotRead<Record, double>& read, Record& record) const {
      const StoredValue& value = values[read.slot];
      if (value.kind == StoredValue::kDouble) record.*read.field = value.real;
      else read.column->fromOtherStored(record, row, read.slot);
    }
    void fill(const SlotRead<Record, std::string>& read, Record& record) const {
      const StoredValue& value = values[read.slot];
      if (value.kind == StoredValue::kText) (record.*read.field).assign(value.chars ? value.chars : "", value.size);
      else read.column->fromOtherStored(record, row, read.slot);
    }
  };

  // Each column takes the value of the first slot that carries its exact
  // name, and the id that of the first slot named "id"; a column no slot
  // names reads as "".
  template <class Slots>
  static ReadPlan<Record> planOf(const Slots& slots) {
    const TableSpec<Record>& spec = TableOf<Record>::spec;
    ReadPlan<Record> plan;
    std::bitset<kTableDataColumns> filled;  // a row holds no more columns than that
    for (int slot = 0; slot < slots.count(); ++slot) {
      const std::string& name = slots.name(slot);
      if (name.empty()) continue;
      if (name.size() == 2 && name == "id") {
        if (plan.idSlot < 0) plan.idSlot = slot;
        continue;
      }
      const std::ptrdiff_t found = spec.columnAt(slot, name);
      if (found < 0) continue;
      const auto column = static_cast<std::size_t>(found);
      if (filled[column]) continue;
      filled[column] = true;
      spec.columns[column].planRead(slot, plan);
    }
    for (std::size_t i = 0; i < spec.columns.size(); ++i) {
      if (!filled[i]) plan.unread.push_back(&spec.columns[i]);
    }
    return plan;
  }

  template <class Slots>
  static DAO* fromRow(const Slots& slots, const ReadPlan<Record>& plan) {
    auto* record = new Record();
    record->id = plan.idSlot >= 0 ? slots.id(plan.idSlot) : StringHelper::string2int("");
    for (const auto& read : plan.ints) slots.fill(read, *record);
    for (const auto& read : plan.doubles) slots.fill(read, *record);
    for (const auto& read : plan.texts) slots.fill(read, *record);
    for (const Column<Record>* column : plan.unread) column->fromText(*record, std::string());
    return record;
  }
};

template <class Record>
void appendFound(std::list<DAO*>& found, std::list<Record*>& records) {
  for (DAO* record : found) {
    if (Record* typed = recordOf<Record>(record)) records.push_back(typed);
    else delete record;
  }
}

template <class Record, class Base>
TableRecord<Record, Base>::TableRecord() {
  const TableSpec<Record>& spec = TableOf<Record>::spec;
  if (spec.hasNameColumn) this->name = spec.initialName;
}

template <class Record, class Base>
Mapper* TableRecord<Record, Base>::createMapper() {
  return new TableMapper<Record>();
}

template <class Record, class Base>
DAO* TableRecord<Record, Base>::createObject() {
  return new Record();
}

// The order of an ordered finder, which lives only as long as its query;
// null for none.
inline std::unique_ptr<IOrderClause> ascendingBy(const char* columns) {
  if (!columns) return nullptr;
  auto order = std::make_unique<IOrderClause>();
  order->direction = "ASC";
  order->column = columns;
  return order;
}

template <class Record, class Base>
ResultMsg TableRecord<Record, Base>::FindAll(std::list<Record*>& records) {
  return findAllInOrder(nullptr, records);
}

template <class Record, class Base>
ResultMsg TableRecord<Record, Base>::findAllInOrder(const char* orderColumns, std::list<Record*>& records) {
  std::list<DAO*> found;
  ResultMsg result = DAOFinder().findAll(TableOf<Record>::spec.className, found, ascendingBy(orderColumns).get());
  appendFound(found, records);
  return result;
}

template <class Record, class Base>
ResultMsg TableRecord<Record, Base>::FindByID(int id, Record*& record) {
  DAO* found = nullptr;
  ResultMsg result = DAOFinder().findByID(TableOf<Record>::spec.className, id, found);
  if (found) {
    if (Record* typed = recordOf<Record>(found)) record = typed;
    else delete found;
  }
  return result;
}

template <class Record, class Base>
ResultMsg TableRecord<Record, Base>::findByOneAttribute(const std::string& attribute, const char* operation,
                                                        const std::string& value, std::list<Record*>& records,
                                                        const char* orderColumns) {
  std::list<DAO*> found;
  ResultMsg result = DAOFinder().findByOneAttr(TableOf<Record>::spec.className, attribute, operation, value, found,
                                               ascendingBy(orderColumns).get());
  appendFound(found, records);
  return result;
}

template <class Record, class Base>
ResultMsg TableRecord<Record, Base>::findByAttribute(const std::string& attribute, int value,
                                                     std::list<Record*>& records, const char* orderColumns) {
  return findByOneAttribute(attribute, "  =  ", StringHelper::int2String(value), records, orderColumns);
}

// `text` as a text literal of a condition value: in single quotes, each of its
// own single quotes doubled.
inline std::string quotedLiteral(std::string text) {
  StringHelper::string_replace(text, "'", "''");
  return "'" + text + "'";
}

template <class Record, class Base>
ResultMsg TableRecord<Record, Base>::findByPattern(const std::string& attribute, const std::string& pattern,
                                                   std::list<Record*>& records) {
  return findByOneAttribute(attribute, "  like  ", quotedLiteral(pattern), records, nullptr);
}

template <class Record, class Base>
ResultMsg TableRecord<Record, Base>::findByAttributes(const std::vector<std::string>& attributes,
                                                      const std::vector<std::string>& values,
                                                      std::list<Record*>& records) {
  std::list<DAO*> found;
  ResultMsg result = DAOFinder().findByManyAndAttr(TableOf<Record>::spec.className, attributes,
                                                   std::vector<std::string>(attributes.size(), " = "),
                                                   values, found, nullptr);
  appendFound(found, records);
  return result;
}

template <class Record>
ResultMsg OneRowTable<Record>::FindAll(Record*& record) {
  std::list<Record*> found;
  ResultMsg result = TableRecord<Record, subDBDAO>::FindAll(found);
  if (result.code == 0 && !found.empty()) {
    record = found.front();
    found.pop_front();
  }
  for (Record* further : found) delete further;
  return result;
}

template <class Record>
ResultMsg OneRowTable<Record>::save(int) {
  return saveAfterLook(*this, [this] {
    Record* stored = nullptr;
    const ResultMsg lookup = FindAll(stored);
    // Without the stored row's id the save would add a second row.
    if (lookup.code != 0) return lookup;
    if (stored) {
      this->id = stored->id;
      delete stored;
    }
    return DAO::save(0);
  });
}

}  // namespace MarvaneSpace
