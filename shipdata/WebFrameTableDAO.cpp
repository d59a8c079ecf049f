/*
 * Maps web frame rows to their table and adds a lookup and a bulk delete, both keyed by area type
 * and location type. The lookup fills a list with records, while the delete works on the rows
 * directly through the table's column names.
 */
#include "shipdata/WebFrameTableDAO.h"

#include "MVNService/StringHelper.h"
#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Two columns differ only in their number, _33 and _39, and fill two separate fields, so the
// number must be kept.
template <>
const TableSpec<WebFrameTableDAO> TableOf<WebFrameTableDAO>::spec{
    "WebFrameTableDAO",
    "T_WebFrameTable_33",
    {{"CAreaType_33", &WebFrameTableDAO::areaType},
     {"CCurrentState_35", &WebFrameTableDAO::currentState},
     {"CEndFrame_37", &WebFrameTableDAO::endFrame},
     {"CEndFrameNo_33", &WebFrameTableDAO::endFrameNo},
     {"CEndFrameOffset_37", &WebFrameTableDAO::endFrameOffset},
     {"CLocationType_33", &WebFrameTableDAO::locationType},
     {"CSpaceNumBetweenFrames_33", &WebFrameTableDAO::spaceNumBetweenFrames},
     {"CSpaceNumBetweenFrames_39", &WebFrameTableDAO::spaceNumBetweenFrames_double},
     {"CStartFrame_37", &WebFrameTableDAO::startFrame},
     {"CStartFrameNo_33", &WebFrameTableDAO::startFrameNo},
     {"CStartFrameOffset_37", &WebFrameTableDAO::startFrameOffset}}};

template class TableRecord<WebFrameTableDAO, subDBDAO>;

WebFrameTableDAO::WebFrameTableDAO() = default;
WebFrameTableDAO::~WebFrameTableDAO() = default;

// Names and values pair up by position, as text: area 2 and location 1 give "_areaType" with "2"
// and "_locationType" with "1".
ResultMsg WebFrameTableDAO::FindByType(int area, int location, std::list<WebFrameTableDAO*>& records) {
  return findByAttributes({"_areaType", "_locationType"},
                          {StringHelper::int2String(area), StringHelper::int2String(location)}, records);
}

// Takes stored column names and plain ints, where FindByType takes field names and text.
ResultMsg WebFrameTableDAO::delAllByType(int area, int location, int commitFlag) {
  return deleteRowsWhere(*this, {{"CAreaType_33", area}, {"CLocationType_33", location}}, commitFlag,
                         "WebFrameTableDAO::delAllByType()");
}

}  // namespace MarvaneSpace
