#pragma once

// Steps shared by the write operations of every record class.

#include <functional>
#include <list>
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

// Runs `lookThenSave` (a look for the record's stored row, then the save
// that the look decides, committed at once) in one write transaction of the
// record's database, begun before the look, so that no other connection
// saves between the two. A transaction begun here that holds no change when
// `lookThenSave` returns (a failed look, a refused write) is ended; changes
// pending from before are never rolled back. When the write lock cannot be
// had, nothing is looked at or written and that failure is returned.
ResultMsg saveAfterLook(DAO& record, const std::function<ResultMsg()>& lookThenSave);

// The connector of the one condition of the 2D section model's deletes by
// panel: two blanks.
extern const char* const kOneKeyConnector;

// Deletes the rows of the record's table whose columns equal the keys (one
// condition " = " per key, joined by " and ", the last carrying
// `lastConnector`), commits unless deferred, and logs a failure under the
// table's inner name + `location`; an empty `location` logs nothing. The
// record's own fields play no part.
ResultMsg deleteRowsWhere(DAO& record, const std::vector<std::pair<std::string, int>>& keys,
                          int commitFlag, const std::string& location, const char* lastConnector = "");

// Id-list columns hold ids as decimal text joined by "," ("1,2,3"; "" for none).
// Appends the ids of `text` to `ids`; empty pieces ("", "1,,2") give none.
ResultMsg readIdList(const std::string& text, std::list<int>& ids);
// Writes `ids` into `field`, where the text stays whatever follows, then
// saves the record with its own save, committing at once.
ResultMsg saveIdList(DAO& record, std::string& field, const std::list<int>& ids);

}  // namespace MarvaneSpace
