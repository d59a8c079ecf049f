#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Sloshing-check data of a primary supporting member.
// A row's owner is "CSectionID_2" (SectionID) of the kind "COwnerType_6"
// (OwnerType): 0 a 2D section, 1 a transverse bulkhead.
// SectionChildDAO::sectionID is not stored.
class ZEQ_COMMON_API Csr_PsmSloshingDAO : public TableRecord<Csr_PsmSloshingDAO, SectionChildDAO> {
 public:
  Csr_PsmSloshingDAO();
  ~Csr_PsmSloshingDAO() override;

  // Append the records owned by the 2D section (kind 0) or by the
  // transverse bulkhead (kind 1) with id `ownerId`; the list is never cleared.
  static ResultMsg FindBySectionID(int ownerId, std::list<Csr_PsmSloshingDAO*>& records);
  static ResultMsg FindByTransBulkheadID(int ownerId, std::list<Csr_PsmSloshingDAO*>& records);

  // Delete every row owned by the 2D section (kind 0) or by the transverse
  // bulkhead (kind 1) with id `ownerId`; rows of other kinds stay. With
  // `commitFlag` 0 the work database is committed at once (a refused delete
  // still reports its own failure), otherwise the deletion stays pending
  // until its next commit. A failure is logged once.
  ResultMsg delAllBySectionID(int ownerId, int commitFlag) override;
  virtual ResultMsg delAllByTransBulkheadID(int ownerId, int commitFlag);

  int Fbdg = 0;
  double L_trip = 0.0;
  int MaterialID_Plate = 0;
  int MaterialID_Stiff = 0;
  int Materialid_Trip = 0;
  int OwnerType = 0;
  double Ph0 = 0.0;
  double Ph1 = 0.0;
  double Ph2 = 0.0;
  double Ph3 = 0.0;
  double Plate_k = 0.0;
  double Plate_yield = 0.0;
  double Plp0 = 0.0;
  double Plp1 = 0.0;
  double Plp2 = 0.0;
  double Plp3 = 0.0;
  int ProfileID1 = 0;
  int ProfileID2 = 0;
  int ProfileID3 = 0;
  int ProfileID_Trip = 0;
  double Ps0 = 0.0;
  double Ps1 = 0.0;
  double Ps2 = 0.0;
  double Ps3 = 0.0;
  int Pslosh_index = 0;
  double Psloshmax = 0.0;
  double Psm_web_height = 0.0;
  double Psm_web_thick = 0.0;
  double Pz0 = 0.0;
  double Pz1 = 0.0;
  double Pz2 = 0.0;
  double Pz3 = 0.0;
  double S_trip = 0.0;
  int SectionID = 0;
  double Sgrd = 0.0;
  double Sh0 = 0.0;
  double Sh1 = 0.0;
  double Sh2 = 0.0;
  double Slbdg0 = 0.0;
  double Slbdg1 = 0.0;
  double Slbdg2 = 0.0;
  double Ss0 = 0.0;
  double Ss1 = 0.0;
  double Ss2 = 0.0;
  std::string Stf1paravalue;
  std::string Stf2paravalue;
  std::string Stf3paravalue;
  std::string Stfdimension1;
  std::string Stfdimension2;
  std::string Stfdimension3;
  double Stiff_k = 0.0;
  double Stiff_yield = 0.0;
  double Swf = 0.0;
  double Sz0 = 0.0;
  double Sz1 = 0.0;
  double Sz2 = 0.0;
  int TankID = 0;
  std::string TankName;
  double Tca = 0.0;
  double Trip_h = 0.0;
  double Trip_k = 0.0;
  double Trip_yield = 0.0;
  std::string Tripdimension;
  std::string Tripparavalue;
  int Web_stiff_type = 0;
};

}  // namespace MarvaneSpace
