#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A work-database table of the fault tests only: a stored name, a text and
// two numbers, all at model version 1, so that files of every version hold it.
class ProbeRecordDAO : public TableRecord<ProbeRecordDAO, subDBDAO> {
 public:
  ProbeRecordDAO();
  ~ProbeRecordDAO() override;

  std::string Note;
  int Count = 0;
  double Weight = 0.0;
};

constexpr const char* kProbeTable = "T_FaultProbe_1";

// A configuration-database table of the fault tests only: a stored name.
class ConfigProbeDAO : public TableRecord<ConfigProbeDAO, dataDictionaryDAO> {
 public:
  ConfigProbeDAO();
  ~ConfigProbeDAO() override;
};

constexpr const char* kConfigProbeTable = "T_FaultConfigProbe_1";

}  // namespace MarvaneSpace
