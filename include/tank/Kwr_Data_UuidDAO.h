#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Maps a source, named by its type and id, to a UUID text. Rows live in the work
// database; the library neither makes nor checks the text, nor that a source
// occurs once. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Data_UuidDAO : public TableRecord<Kwr_Data_UuidDAO, subDBDAO> {
 public:
  Kwr_Data_UuidDAO();
  ~Kwr_Data_UuidDAO() override;

  int _source_id = 0;
  int _source_type = 0;
  std::string _uuid;
};

}  // namespace MarvaneSpace
