#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A named draught with its value and further values; names need not be unique.
class ZEQ_COMMON_API DraughtTableListDAO : public TableRecord<DraughtTableListDAO, subDBDAO> {
 public:
  DraughtTableListDAO();
  ~DraughtTableListDAO() override;

  std::string draughtName;
  double draughtValue = 0.0;
  double gM = 0.0;
  double gx = 0.0;
  double gy = 0.0;
  double gz = 0.0;
  double kr = 0.0;
  double lwl = 0.0;
};

}  // namespace MarvaneSpace
