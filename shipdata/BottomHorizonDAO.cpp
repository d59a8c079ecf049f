#include "shipdata/BottomHorizonDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BottomHorizonDAO> TableOf<BottomHorizonDAO>::spec{
    "BottomHorizonDAO",
    "T_BottomHorizon_51",
    {{"CBottomGirderYcodinate_51", &BottomHorizonDAO::bottomGirderYcodinate},
     {"CHoriStringerDeckZcodinate_51", &BottomHorizonDAO::horiStringerDeckZcodinate}}};

template class TableRecord<BottomHorizonDAO, subDBDAO>;

BottomHorizonDAO::BottomHorizonDAO() = default;
BottomHorizonDAO::~BottomHorizonDAO() = default;

}  // namespace MarvaneSpace
