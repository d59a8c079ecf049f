#pragma once

// Steps shared by the write operations of every record class.

#include <string>
#include <utility>
#include <vector>

#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

class DAO;
class InstanceDataManager;
class Mapper;

extern const char* const kNoMapperMessage;

// The message of an operation on a record whose database is not open.
ResultMsg databaseNotOpen(const std::string& table);

// Commits the session of `manager` unless the change is deferred. The
// commit always runs, but when the change itself failed its failure is the
// result: a good commit must not hide a refused change.
ResultMsg commitUnlessDeferred(InstanceDataManager& manager, const ResultMsg& change, int commitFlag);

// Deletes the rows of the record's table whose columns equal the keys (one
// condition " = " per key, joined by " and "), commits unless deferred, and
// logs a failure under the table's inner name + `location`; an empty
// `location` logs nothing.
ResultMsg deleteRowsWhere(DAO& record, const std::vector<std::pair<std::string, int>>& keys,
                          int commitFlag, const std::string& location);

}  // namespace MarvaneSpace
