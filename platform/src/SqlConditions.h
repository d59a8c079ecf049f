#pragma once

#include <list>
#include <string>
#include <vector>

#include "MVNService/PlatformTypes.h"
#include "SessionCore.h"

namespace MarvaneSpace {

// Turns conditions and an ordering into SQL text whose every value is a
// parameter and whose every name is a column of the table, so that no text
// a caller passes can change what the statement does.
ResultMsg appendWhere(const std::string& tableName, const TableInfo& table,
                      const std::list<IQueryCondition>& conditions, std::string& sql,
                      std::vector<BoundValue>& values);
ResultMsg appendOrder(const std::string& tableName, const TableInfo& table, const IOrderClause* order,
                      std::string& sql);
// How a value given as text is bound: a quoted literal as text, a number as
// a number; anything else is refused.
ResultMsg parseConditionValue(const std::string& text, BoundValue& value);

}  // namespace MarvaneSpace
