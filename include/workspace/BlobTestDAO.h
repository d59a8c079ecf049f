#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A table of the work database with two blob columns beside its one mapped
// field; the blobs of the record's row are read and written directly.
class ZEQ_COMMON_API BlobTestDAO : public TableRecord<BlobTestDAO, subDBDAO> {
 public:
  BlobTestDAO();
  ~BlobTestDAO() override;

  // Character blob of the row `id`. `data` receives a buffer owned by the
  // library, valid until the next blob read (a switch of the work database
  // meanwhile leaves it alone); it keeps its value when the blob is empty.
  // `count` receives the number of bytes.
  ResultMsg getBlobCharPrtData(char*& data, int& count);
  // Double blob of the row `id`; `count` receives the number of doubles.
  ResultMsg getDoublePrtData(double*& data, int& count);
  // Replace the blob of the row `id` with `count` bytes or doubles. The
  // change is pending until the work database is committed.
  ResultMsg saveBlobCharPrtData(char* data, int count);
  ResultMsg saveDoublePrtData(double* data, int count);

  int IntData = 0;
};

}  // namespace MarvaneSpace
