#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named deck stiffener beam of the structural tools. Rows live in the work
// database. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_Deck_Stiffener_BeamDAO : public TableRecord<Fpso_Tool_Deck_Stiffener_BeamDAO, subDBDAO> {
 public:
  Fpso_Tool_Deck_Stiffener_BeamDAO();
  ~Fpso_Tool_Deck_Stiffener_BeamDAO() override;

  double _beff = 0.0;
  int _dimension = 0;
  double _l = 0.0;
  int _material = 0;
  int _n = 0;
  double _s = 0.0;
  double _tp = 0.0;
};

}  // namespace MarvaneSpace
