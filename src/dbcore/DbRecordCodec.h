#pragma once
// The byte layout of the two database record formats: little-endian 16-bit integers and IEEE 754
// single-precision values, text fields of fixed width, no padding between fields.
#include "dbcore/Records.h"

#include <string>
#include <string_view>

namespace qv {

// Decodes one record; false when the bytes are not exactly one record long.
bool DecodeDbRecord(std::string_view bytes, DbRecZ06& rec);
bool DecodeDbRecord(std::string_view bytes, DbRecZ07& rec);

// Encodes one record into exactly DbRecZ06::kLength (DbRecZ07::kLength) bytes.
std::string EncodeDbRecord(const DbRecZ06& rec);
std::string EncodeDbRecord(const DbRecZ07& rec);

}  // namespace qv
