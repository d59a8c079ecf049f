#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule-tool data of a horizontal stringer of a transverse bulkhead. Its owner,
// a 2D section, is kept in "CTransBulkheadID_2" (TransBulkheadID).
class ZEQ_COMMON_API Csr_Tools_HoriStringerDAO : public TableRecord<Csr_Tools_HoriStringerDAO, subDBDAO> {
 public:
  Csr_Tools_HoriStringerDAO();
  ~Csr_Tools_HoriStringerDAO() override;

  // Appends the stringers owned by `transBulkheadId`; the list is never cleared.
  static ResultMsg FindByTransBulkheadID(int transBulkheadId, std::list<Csr_Tools_HoriStringerDAO*>& records);

  // Deletes every stringer owned by `transBulkheadId`. With `commitFlag` 0
  // the work database is committed at once (a refused delete still reports
  // its own failure), otherwise the deletion stays pending until its next
  // commit. Writes no log line.
  ResultMsg delAllByTransBulkheadID(int transBulkheadId, int commitFlag);

  double Bf = 0.0;
  double Fr_mid = 0.0;
  double Hw = 0.0;
  double Hw_effective = 0.0;
  double K = 0.0;
  double L_bdg_hs = 0.0;
  double L_shr = 0.0;
  int MaterialID = 0;
  double Reh = 0.0;
  double S = 0.0;
  double T_attach = 0.0;
  double T_ca_attach = 0.0;
  double T_ca_flg = 0.0;
  double T_ca_web = 0.0;
  int Tankpos = 0;
  double Tf = 0.0;
  int TransBulkheadID = 0;
  double Tw = 0.0;
  double X_mid = 0.0;
  double Yi = 0.0;
  double Zi = 0.0;
};

}  // namespace MarvaneSpace
