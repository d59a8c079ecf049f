// Loads the record factory the way every finder does; exits 0 when it made a record.

#include <cstdio>
#include <memory>

#include "core/DAO.h"

int main() {
  MarvaneSpace::DAO* record = nullptr;
  const MarvaneSpace::ResultMsg result = MarvaneSpace::DAO::CreateInstancePtr("BlobTestDAO", record);
  std::unique_ptr<MarvaneSpace::DAO> owned(record);
  if (result.code != 0 || !owned || owned->GetDAOClassName() != "BlobTestDAO") {
    std::fprintf(stderr, "no record from the factory (code %d)\n", result.code);
    return 1;
  }
  return 0;
}
