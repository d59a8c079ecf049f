#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A named deck load on a section between a start and an end y, with the ids of
// its load, panel and section, none of which is checked. Rows live in the work
// database. `name` is stored in "CName_64".
class ZEQ_COMMON_API Kwr_DeckLoad_Section_Distributed_LoadDAO
    : public TableRecord<Kwr_DeckLoad_Section_Distributed_LoadDAO, subDBDAO> {
 public:
  Kwr_DeckLoad_Section_Distributed_LoadDAO();
  ~Kwr_DeckLoad_Section_Distributed_LoadDAO() override;

  // Appends the records whose "CLoad_ID_37" equals `loadId` behind what `records` holds.
  static ResultMsg FindByLoad_ID(int loadId, std::list<Kwr_DeckLoad_Section_Distributed_LoadDAO*>& records);
  // Appends the records whose "CPanel_ID_37" equals `panelId` behind what `records` holds.
  static ResultMsg FindByPanel_ID(int panelId, std::list<Kwr_DeckLoad_Section_Distributed_LoadDAO*>& records);
  // Appends the records whose "CSecion_ID_37" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySecion_ID(int sectionId, std::list<Kwr_DeckLoad_Section_Distributed_LoadDAO*>& records);

  double _end_y = 0.0;
  int _load_ID = 0;
  int _panel_ID = 0;
  int _secion_ID = 0;
  double _start_y = 0.0;
};

}  // namespace MarvaneSpace
