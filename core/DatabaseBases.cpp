#include "core/MarvaneNew.h"
#include "core/SectionChildDAO.h"
#include "core/dataDictionaryDAO.h"
#include "core/subDBDAO.h"
#include "core/totalDAO.h"
#include "RecordOperations.h"

namespace MarvaneSpace {

subDBDAO::subDBDAO() { daoType = 2; }
subDBDAO::~subDBDAO() = default;
InstanceDataManager* subDBDAO::getIDM() { return MarvaneNew::_spCurrWorkDBIDM; }

totalDAO::totalDAO() { daoType = 1; }
totalDAO::~totalDAO() = default;
InstanceDataManager* totalDAO::getIDM() { return MarvaneNew::_spCurrMVNProjectManageIDM; }

dataDictionaryDAO::dataDictionaryDAO() = default;
dataDictionaryDAO::~dataDictionaryDAO() = default;
InstanceDataManager* dataDictionaryDAO::getIDM() { return MarvaneNew::_spCurrMVNConfigIDM; }

SectionChildDAO::SectionChildDAO() : sectionID(-1) {}
SectionChildDAO::~SectionChildDAO() = default;

ResultMsg SectionChildDAO::delAllBySectionID(int sectionId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CSectionID_2", sectionId}}, commitFlag,
                         "SectionChildDAO::delAllBySectionID()");
}

}  // namespace MarvaneSpace
