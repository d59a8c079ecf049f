/*
 * Maps T_T_Segment_1 to the three columns that codeDictionaryColumns returns when it is given no
 * extras.
 */
#include "reference/T_SegmentDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

template <>
const TableSpec<T_SegmentDAO> TableOf<T_SegmentDAO>::spec{
    "T_SegmentDAO",
    "T_T_Segment_1",
    codeDictionaryColumns<T_SegmentDAO>()};

template class TableRecord<T_SegmentDAO, dataDictionaryDAO>;

T_SegmentDAO::T_SegmentDAO() = default;
T_SegmentDAO::~T_SegmentDAO() = default;

}  // namespace MarvaneSpace
