/*
 * Stores section distributed deck loads and finds them by the load, panel or section they refer
 * to. Each finder hands one field name and one id to the same generic lookup, which fills the
 * caller's list.
 */
#include "tank/Kwr_DeckLoad_Section_Distributed_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The spelling "Secion" is part of the stored column name and of the field name, so both must keep
// it.
template <>
const TableSpec<Kwr_DeckLoad_Section_Distributed_LoadDAO> TableOf<Kwr_DeckLoad_Section_Distributed_LoadDAO>::spec{
    "Kwr_DeckLoad_Section_Distributed_LoadDAO",
    "T_Kwr_DeckLoad_Section_Distributed_Load_37",
    {{"CEnd_y_37", &Kwr_DeckLoad_Section_Distributed_LoadDAO::_end_y},
     {"CLoad_ID_37", &Kwr_DeckLoad_Section_Distributed_LoadDAO::_load_ID},
     {"CName_64", NameColumn{}},
     {"CPanel_ID_37", &Kwr_DeckLoad_Section_Distributed_LoadDAO::_panel_ID},
     {"CSecion_ID_37", &Kwr_DeckLoad_Section_Distributed_LoadDAO::_secion_ID},
     {"CStart_y_37", &Kwr_DeckLoad_Section_Distributed_LoadDAO::_start_y}}};

template class TableRecord<Kwr_DeckLoad_Section_Distributed_LoadDAO, subDBDAO>;

Kwr_DeckLoad_Section_Distributed_LoadDAO::Kwr_DeckLoad_Section_Distributed_LoadDAO() = default;
Kwr_DeckLoad_Section_Distributed_LoadDAO::~Kwr_DeckLoad_Section_Distributed_LoadDAO() = default;

// The lookup takes the field name "_load_ID", not the column name "CLoad_ID_37".
ResultMsg Kwr_DeckLoad_Section_Distributed_LoadDAO::FindByLoad_ID(
    int loadId, std::list<Kwr_DeckLoad_Section_Distributed_LoadDAO*>& records) {
  return findByAttribute("_load_ID", loadId, records);
}

ResultMsg Kwr_DeckLoad_Section_Distributed_LoadDAO::FindByPanel_ID(
    int panelId, std::list<Kwr_DeckLoad_Section_Distributed_LoadDAO*>& records) {
  return findByAttribute("_panel_ID", panelId, records);
}

// The name is a string the compiler does not check, so renaming the field means changing it here
// by hand.
ResultMsg Kwr_DeckLoad_Section_Distributed_LoadDAO::FindBySecion_ID(
    int sectionId, std::list<Kwr_DeckLoad_Section_Distributed_LoadDAO*>& records) {
  return findByAttribute("_secion_ID", sectionId, records);
}

}  // namespace MarvaneSpace
