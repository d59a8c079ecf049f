// The record factory: makes a record of any class the record library declares.

#include "core/DAOObjectCreator.h"
#include "core/TableRegistry.h"

#define ZEQ_FACTORY_EXPORT extern "C" __attribute__((visibility("default")))

ZEQ_FACTORY_EXPORT void CreateDAOObjectCreator(MarvaneSpace::DAOObjectCreator** creator) {
  if (creator) *creator = new MarvaneSpace::DAOObjectCreator();
}

// Leaves `record` as it was for a class name no table declares.
ZEQ_FACTORY_EXPORT void GetDAOObject(MarvaneSpace::DAOObjectCreator* creator, std::string className,
                                     MarvaneSpace::DAO*& record) {
  if (!creator) return;
  if (const MarvaneSpace::RegisteredTable* table = MarvaneSpace::TableRegistry::find(className)) {
    record = table->create();
  }
}
