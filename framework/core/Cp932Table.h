#pragma once
// The Shift_JIS (code page 932) decoding table, generated into Cp932Table.cpp
// by tools/gen_cp932_table.py.
//
// Rows of consecutive codes in ascending order, each laid out as first code,
// last code, then one UTF-16 value per code from first to last. A code is the
// byte itself for single bytes and lead * 256 + trail for two-byte codes.

#include <cstdint>

namespace java::lang::detail {

extern const uint16_t kCp932Rows[];
extern const int32_t kCp932RowsLength;
extern const int32_t kCp932RowCount;

}  // namespace java::lang::detail
