#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A named general distributed deck load: its value, start, end, centre of
// gravity and use count. Rows live in the work database. `name` is stored in
// "CName_37".
class ZEQ_COMMON_API Kwr_DeckLoad_General_Distributed_LoadDAO
    : public TableRecord<Kwr_DeckLoad_General_Distributed_LoadDAO, subDBDAO> {
 public:
  Kwr_DeckLoad_General_Distributed_LoadDAO();
  ~Kwr_DeckLoad_General_Distributed_LoadDAO() override;

  int _end_frame = 0;
  double _end_offset = 0.0;
  double _end_y = 0.0;
  int _start_frame = 0;
  double _start_offset = 0.0;
  double _start_y = 0.0;
  int _use_count = 0;
  double _value = 0.0;
  double _x_g_ap = 0.0;
  double _y_g = 0.0;
  double _z_g = 0.0;
};

}  // namespace MarvaneSpace
