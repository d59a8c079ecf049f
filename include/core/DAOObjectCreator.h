#pragma once

#include <string>

namespace MarvaneSpace {

class DAO;

// The handle the record factory library hands out. It holds nothing, so the
// record library may release it with a plain delete.
struct DAOObjectCreator {};

}  // namespace MarvaneSpace

// The two exports of the record factory library, looked up by name.
extern "C" {
using CreateDAOObjectCreatorFunction = void (*)(MarvaneSpace::DAOObjectCreator** creator);
using GetDAOObjectFunction = void (*)(MarvaneSpace::DAOObjectCreator* creator, std::string className,
                                      MarvaneSpace::DAO*& record);
}
