#include "section2d/D2_SectionDAO.h"

#include <type_traits>
#include <vector>

#include "core/MarvaneNew.h"
#include "core/RecordOperations.h"
#include "core/TableDefinition.h"
#include "rulecheck/Csr_PsmBuckleDAO.h"
#include "rulecheck/Csr_PsmSloshingDAO.h"
#include "rulecheck/Csr_Tools_CrossTieDAO.h"
#include "rulecheck/Csr_Tools_DeckTransverseDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomFloorsDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomGirdersDAO.h"
#include "rulecheck/Csr_Tools_HoriStringerDAO.h"
#include "rulecheck/Csr_Tools_PillarDAO.h"
#include "rulecheck/Csr_Tools_PsmGeneralBcDAO.h"
#include "rulecheck/Csr_Tools_SideTransversesDAO.h"
#include "rulecheck/Csr_Tools_VertiWebFrameDAO.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_SectionDAO> TableOf<D2_SectionDAO>::spec{
    "D2_SectionDAO",
    "T_D2_Section_14",
    {{"CCreateDay_14", &D2_SectionDAO::createDay},
     {"CCreateHour_14", &D2_SectionDAO::createHour},
     {"CCreateMin_14", &D2_SectionDAO::createMin},
     {"CCreateMonth_14", &D2_SectionDAO::createMonth},
     {"CCreateSec_14", &D2_SectionDAO::createSec},
     {"CCreateYear_14", &D2_SectionDAO::createYear},
     {"CDescription_14", &D2_SectionDAO::description},
     {"CEditDay_14", &D2_SectionDAO::editDay},
     {"CEditHour_14", &D2_SectionDAO::editHour},
     {"CEditMin_14", &D2_SectionDAO::editMin},
     {"CEditMonth_14", &D2_SectionDAO::editMonth},
     {"CEditSec_14", &D2_SectionDAO::editSec},
     {"CEditYear_14", &D2_SectionDAO::editYear},
     {"CFrameNO_14", &D2_SectionDAO::frameNO},
     {"CGeometryIDs_29", &D2_SectionDAO::geometryIDs},
     {"CName_14", NameColumn{}},
     {"COffset_14", &D2_SectionDAO::offset},
     {"CSectionID_21", &D2_SectionDAO::sectionID},
     {"CType_14", &D2_SectionDAO::type},
     {"CXpos_14", &D2_SectionDAO::xpos}}};

template class TableRecord<D2_SectionDAO, subDBDAO>;

namespace {

// What makes a child the section's own. The PSM tables also hold checks of
// transverse bulkheads (owner kind 1).
template <class Child>
void claim(Child& child, int sectionId) {
  child.SectionID = sectionId;
  if constexpr (std::is_same_v<Child, Csr_PsmBuckleDAO> || std::is_same_v<Child, Csr_PsmSloshingDAO>) {
    child.OwnerType = 0;
  }
}
void claim(Csr_Tools_HoriStringerDAO& child, int sectionId) { child.TransBulkheadID = sectionId; }

template <class Child>
ResultMsg addChildren(int sectionId, const char* childClass, const std::list<Child*>& children, int commitFlag) {
  if (sectionId < 1) return {1, std::string("无法执行！需要先将") + childClass + "保存，才能执行当前接口。"};
  ResultMsg result;
  bool failed = false;
  std::vector<Child*> inserted;  // the new children whose rows wait for the commit, in order
  for (Child* child : children) {
    if (!child) continue;
    claim(*child, sectionId);
    const bool isNew = child->id < 1;
    const ResultMsg saved = child->save(1);
    if (saved.code == 0 && isNew) inserted.push_back(child);
    if (!failed) result = saved;
    failed = failed || saved.code != 0;
  }
  if (commitFlag != 0) return result;
  const ResultMsg committed = MarvaneNew::updateCommit();
  if (committed.code == 0) {
    // The children's rows are the last ones inserted before the commit;
    // rows left pending by earlier calls come first in its list.
    const std::vector<int> ids = DAO::returnMsgToVId(committed.message);
    if (ids.size() >= inserted.size()) {
      const std::size_t first = ids.size() - inserted.size();
      for (std::size_t i = 0; i < inserted.size(); ++i) inserted[i]->id = ids[first + i];
    }
  }
  return failed ? result : committed;
}

}  // namespace

D2_SectionDAO::D2_SectionDAO() = default;
D2_SectionDAO::~D2_SectionDAO() = default;

ResultMsg D2_SectionDAO::FindByType(int type, std::list<D2_SectionDAO*>& records) {
  return findByAttribute("_type", type, records);
}

ResultMsg D2_SectionDAO::getGeometryIDs(std::list<int>& ids) { return readIdList(geometryIDs, ids); }

ResultMsg D2_SectionDAO::saveGeometryIDs(std::list<int> ids) { return saveIdList(*this, geometryIDs, ids); }

ResultMsg D2_SectionDAO::addCsr_PsmBuckleDAO(std::list<Csr_PsmBuckleDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_PsmBuckleDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_PsmBuckleDAOList(std::list<Csr_PsmBuckleDAO*>& children) {
  return Csr_PsmBuckleDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_PsmSloshingDAO(std::list<Csr_PsmSloshingDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_PsmSloshingDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_PsmSloshingDAOList(std::list<Csr_PsmSloshingDAO*>& children) {
  return Csr_PsmSloshingDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_CrossTieDAO(std::list<Csr_Tools_CrossTieDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_CrossTieDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_CrossTieDAOList(std::list<Csr_Tools_CrossTieDAO*>& children) {
  return Csr_Tools_CrossTieDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_DeckTransverseDAO(std::list<Csr_Tools_DeckTransverseDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_DeckTransverseDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_DeckTransverseDAOList(std::list<Csr_Tools_DeckTransverseDAO*>& children) {
  return Csr_Tools_DeckTransverseDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_DoubleBottomFloorsDAO(std::list<Csr_Tools_DoubleBottomFloorsDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_DoubleBottomFloorsDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_DoubleBottomFloorsDAOList(std::list<Csr_Tools_DoubleBottomFloorsDAO*>& children) {
  return Csr_Tools_DoubleBottomFloorsDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_DoubleBottomGirdersDAO(std::list<Csr_Tools_DoubleBottomGirdersDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_DoubleBottomGirdersDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_DoubleBottomGirdersDAOList(std::list<Csr_Tools_DoubleBottomGirdersDAO*>& children) {
  return Csr_Tools_DoubleBottomGirdersDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_HoriStringerDAO(std::list<Csr_Tools_HoriStringerDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_HoriStringerDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_HoriStringerDAOList(std::list<Csr_Tools_HoriStringerDAO*>& children) {
  return Csr_Tools_HoriStringerDAO::FindByTransBulkheadID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_PillarDAO(std::list<Csr_Tools_PillarDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_PillarDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_PillarDAOList(std::list<Csr_Tools_PillarDAO*>& children) {
  return Csr_Tools_PillarDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_PsmGeneralBcDAO(std::list<Csr_Tools_PsmGeneralBcDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_PsmGeneralBcDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_PsmGeneralBcDAOList(std::list<Csr_Tools_PsmGeneralBcDAO*>& children) {
  return Csr_Tools_PsmGeneralBcDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_SideTransversesDAO(std::list<Csr_Tools_SideTransversesDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_SideTransversesDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_SideTransversesDAOList(std::list<Csr_Tools_SideTransversesDAO*>& children) {
  return Csr_Tools_SideTransversesDAO::FindBySectionID(id, children);
}

ResultMsg D2_SectionDAO::addCsr_Tools_VertiWebFrameDAO(std::list<Csr_Tools_VertiWebFrameDAO*> children, int commitFlag) {
  return addChildren(id, "Csr_Tools_VertiWebFrameDAO", children, commitFlag);
}

ResultMsg D2_SectionDAO::getCsr_Tools_VertiWebFrameDAOList(std::list<Csr_Tools_VertiWebFrameDAO*>& children) {
  return Csr_Tools_VertiWebFrameDAO::FindBySectionID(id, children);
}

}  // namespace MarvaneSpace
