#pragma once

#include <string>

#include "core/TableRecord.h"

namespace MarvaneSpace {

// One material: the fields the configuration database's material library and
// the project's material table share, under their own column names in each.
// The material's name is DAO::name.
template <class Record, class Base>
class ZEQ_COMMON_API MaterialDataRecord : public TableRecord<Record, Base> {
 public:
  int _code = 0;
  double _density = 0.0;
  double _factor = 0.0;
  std::string _gUID;
  double _poissonsRatio = 0.0;
  double _shearModulus = 0.0;
  double _tensileStrength = 0.0;
  int _useFlag = 0;
  double _yieldStrength = 0.0;
  double _youngsModulus = 0.0;

 protected:
  MaterialDataRecord() = default;
  ~MaterialDataRecord() override = default;
};

}  // namespace MarvaneSpace
