// Loads the record factory the way every finder does. Without arguments it
// exits 0 when the factory made a record; with "absent", when the factory
// cannot be loaded and both the factory access and a finder report it.

#include <cstdio>
#include <list>
#include <memory>
#include <string>

#include "core/DAO.h"
#include "core/DAOFinder.h"

namespace {

// "获取" + the factory's name + "失败", as GBK bytes.
const std::string kNotLoaded = "\xbb\xf1\xc8\xa1" "ZEQ_DataCreatorD.dll" "\xca\xa7\xb0\xdc";

int expectFactoryAbsent() {
  MarvaneSpace::DAO* record = nullptr;
  const MarvaneSpace::ResultMsg made = MarvaneSpace::DAO::CreateInstancePtr("BlobTestDAO", record);
  std::list<MarvaneSpace::DAO*> found{nullptr};
  const MarvaneSpace::ResultMsg listed = MarvaneSpace::DAOFinder().findAll("BlobTestDAO", found, nullptr);
  const bool reported = made.code == 1 && made.message == kNotLoaded && !record && listed.code == 1 &&
                        listed.message == kNotLoaded && found.size() == 1 && !found.front();
  if (!reported) {
    std::fprintf(stderr, "a factory that cannot be loaded was reported as code %d \"%s\", finder code %d \"%s\"\n",
                 made.code, made.message.c_str(), listed.code, listed.message.c_str());
    delete record;
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "absent") return expectFactoryAbsent();
  MarvaneSpace::DAO* record = nullptr;
  const MarvaneSpace::ResultMsg result = MarvaneSpace::DAO::CreateInstancePtr("BlobTestDAO", record);
  std::unique_ptr<MarvaneSpace::DAO> owned(record);
  if (result.code != 0 || !owned || owned->GetDAOClassName() != "BlobTestDAO") {
    std::fprintf(stderr, "no record from the factory (code %d)\n", result.code);
    return 1;
  }
  return 0;
}
