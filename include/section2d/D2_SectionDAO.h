#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

class Csr_PsmBuckleDAO;
class Csr_PsmSloshingDAO;
class Csr_Tools_CrossTieDAO;
class Csr_Tools_DeckTransverseDAO;
class Csr_Tools_DoubleBottomFloorsDAO;
class Csr_Tools_DoubleBottomGirdersDAO;
class Csr_Tools_HoriStringerDAO;
class Csr_Tools_PillarDAO;
class Csr_Tools_PsmGeneralBcDAO;
class Csr_Tools_SideTransversesDAO;
class Csr_Tools_VertiWebFrameDAO;

// A 2D cross-section of the ship's structure; the tables of the 2D section
// model name it in their section columns, and it owns rule-check records.
class ZEQ_COMMON_API D2_SectionDAO : public TableRecord<D2_SectionDAO, subDBDAO> {
 public:
  D2_SectionDAO();
  ~D2_SectionDAO() override;

  // Appends the sections of that type; the list is never cleared.
  static ResultMsg FindByType(int type, std::list<D2_SectionDAO*>& records);

  // The ids of the section's geometry records ("CGeometryIDs_29"): appended
  // to `ids`, and written and saved at once (inserting a new section).
  ResultMsg getGeometryIDs(std::list<int>& ids);
  ResultMsg saveGeometryIDs(std::list<int> ids);

  // The rule-check children. addXxx makes each child the section's own (its
  // section column, or "CTransBulkheadID_2" for stringers, holds the
  // section's id; the PSM checks get owner kind 0) and saves it deferred;
  // null entries are skipped. With `commitFlag` 0 it then commits
  // (MarvaneNew::updateCommit) and gives each new child the id of its row.
  // The first failed save is the result; otherwise the commit's (flag 0) or
  // the last save's. A section that is not stored (id below 1) adds nothing
  // and returns code 1. getXxxList appends the children stored for the
  // section's id (PSM checks of owner kind 0 only); the list is never cleared.
  ResultMsg addCsr_PsmBuckleDAO(std::list<Csr_PsmBuckleDAO*> children, int commitFlag);
  ResultMsg getCsr_PsmBuckleDAOList(std::list<Csr_PsmBuckleDAO*>& children);
  ResultMsg addCsr_PsmSloshingDAO(std::list<Csr_PsmSloshingDAO*> children, int commitFlag);
  ResultMsg getCsr_PsmSloshingDAOList(std::list<Csr_PsmSloshingDAO*>& children);
  ResultMsg addCsr_Tools_CrossTieDAO(std::list<Csr_Tools_CrossTieDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_CrossTieDAOList(std::list<Csr_Tools_CrossTieDAO*>& children);
  ResultMsg addCsr_Tools_DeckTransverseDAO(std::list<Csr_Tools_DeckTransverseDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_DeckTransverseDAOList(std::list<Csr_Tools_DeckTransverseDAO*>& children);
  ResultMsg addCsr_Tools_DoubleBottomFloorsDAO(std::list<Csr_Tools_DoubleBottomFloorsDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_DoubleBottomFloorsDAOList(std::list<Csr_Tools_DoubleBottomFloorsDAO*>& children);
  ResultMsg addCsr_Tools_DoubleBottomGirdersDAO(std::list<Csr_Tools_DoubleBottomGirdersDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_DoubleBottomGirdersDAOList(std::list<Csr_Tools_DoubleBottomGirdersDAO*>& children);
  ResultMsg addCsr_Tools_HoriStringerDAO(std::list<Csr_Tools_HoriStringerDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_HoriStringerDAOList(std::list<Csr_Tools_HoriStringerDAO*>& children);
  ResultMsg addCsr_Tools_PillarDAO(std::list<Csr_Tools_PillarDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_PillarDAOList(std::list<Csr_Tools_PillarDAO*>& children);
  ResultMsg addCsr_Tools_PsmGeneralBcDAO(std::list<Csr_Tools_PsmGeneralBcDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_PsmGeneralBcDAOList(std::list<Csr_Tools_PsmGeneralBcDAO*>& children);
  ResultMsg addCsr_Tools_SideTransversesDAO(std::list<Csr_Tools_SideTransversesDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_SideTransversesDAOList(std::list<Csr_Tools_SideTransversesDAO*>& children);
  ResultMsg addCsr_Tools_VertiWebFrameDAO(std::list<Csr_Tools_VertiWebFrameDAO*> children, int commitFlag);
  ResultMsg getCsr_Tools_VertiWebFrameDAOList(std::list<Csr_Tools_VertiWebFrameDAO*>& children);

  int createDay = 0;
  int createHour = 0;
  int createMin = 0;
  int createMonth = 0;
  int createSec = 0;
  int createYear = 0;
  std::string description;
  int editDay = 0;
  int editHour = 0;
  int editMin = 0;
  int editMonth = 0;
  int editSec = 0;
  int editYear = 0;
  int frameNO = -1000;
  std::string geometryIDs;
  int offset = 0;
  int sectionID = 0;
  int type = 1;
  double xpos = 0.0;
};

}  // namespace MarvaneSpace
