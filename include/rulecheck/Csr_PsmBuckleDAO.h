#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Buckling-check data of a primary supporting member.
// A row's owner is "CSectionID_2" (SectionID) of the kind "COwnerType_6"
// (OwnerType): 0 a 2D section, 1 a transverse bulkhead.
// SectionChildDAO::sectionID is not stored.
class ZEQ_COMMON_API Csr_PsmBuckleDAO : public TableRecord<Csr_PsmBuckleDAO, SectionChildDAO> {
 public:
  Csr_PsmBuckleDAO();
  ~Csr_PsmBuckleDAO() override;

  // Append the records owned by the 2D section (kind 0) or by the
  // transverse bulkhead (kind 1) with id `ownerId`; the list is never cleared.
  static ResultMsg FindBySectionID(int ownerId, std::list<Csr_PsmBuckleDAO*>& records);
  static ResultMsg FindByTransBulkheadID(int ownerId, std::list<Csr_PsmBuckleDAO*>& records);

  // Delete every row owned by the 2D section (kind 0) or by the transverse
  // bulkhead (kind 1) with id `ownerId`; rows of other kinds stay. With
  // `commitFlag` 0 the work database is committed at once (a refused delete
  // still reports its own failure), otherwise the deletion stays pending
  // until its next commit. A failure is logged once.
  ResultMsg delAllBySectionID(int ownerId, int commitFlag) override;
  virtual ResultMsg delAllByTransBulkheadID(int ownerId, int commitFlag);

  std::string Fdimension_support;
  std::string Fdmension;
  int IsInhullgirderstress = 0;
  int Isinhullgirderstresssupport = 0;
  double L_bdg = 0.0;
  int OwnerType = 0;
  std::string Paravalue_psm;
  std::string Paravalue_suppstf;
  std::string Paravalue_webstf;
  int ProfileID_Psm = 0;
  int ProfileID_Support = 0;
  int ProfileID_Webstf = 0;
  std::string PsmDimension;
  int Psm_loca = 0;
  double Psm_s = 0.0;
  double Psm_tca_flange = 0.0;
  double Psm_tca_web = 0.0;
  double Psm_tp = 0.0;
  double Psm_tp_tca = 0.0;
  double Psm_yield = 0.0;
  double Psm_yield_flange = 0.0;
  double Sbkt = 0.0;
  int SectionID = 0;
  double Stf_l = 0.0;
  double Stf_l_support = 0.0;
  double Stf_s = 0.0;
  double Stf_s_support = 0.0;
  double Stf_tca = 0.0;
  double Stf_tca_support = 0.0;
  double Stf_yield = 0.0;
  double Stf_yield_att = 0.0;
  int Stfmode = 0;
};

}  // namespace MarvaneSpace
