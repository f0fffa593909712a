#include "dbcore/DbRecordCodec.h"

#include <cstdint>
#include <cstring>

namespace qv {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}
  template <std::size_t N>
  void Text(FixedText<N>& t) {
    t = b_.substr(pos_, N);
    pos_ += N;
  }
  std::int16_t Int16() {
    const auto lo = static_cast<std::uint8_t>(b_[pos_]);
    const auto hi = static_cast<std::uint8_t>(b_[pos_ + 1]);
    pos_ += 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  float Single() {
    std::uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<std::uint8_t>(b_[pos_ + static_cast<std::size_t>(k)]);
    pos_ += 4;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
  }
  void Daten(DbDaten& d) {
    d[0] = 0;
    for (std::size_t k = 1; k <= 141; ++k) d[k] = Single();
  }

 private:
  std::string_view b_;
  std::size_t pos_ = 0;
};

class Writer {
 public:
  template <std::size_t N>
  void Text(const FixedText<N>& t) {
    out_ += t.str();
  }
  void Int16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out_ += static_cast<char>(u & 0xFF);
    out_ += static_cast<char>(u >> 8);
  }
  void Single(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    for (int k = 0; k < 4; ++k) out_ += static_cast<char>((u >> (8 * k)) & 0xFF);
  }
  void Daten(const DbDaten& d) {
    for (std::size_t k = 1; k <= 141; ++k) Single(d[k]);
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace

bool DecodeDbRecord(std::string_view bytes, DbRecZ06& rec) {
  if (bytes.size() != DbRecZ06::kLength) return false;
  Reader r(bytes);
  r.Text(rec.Formel);
  r.Text(rec.Name1);
  r.Text(rec.Name2);
  r.Text(rec.CASNr);
  r.Text(rec.ModUnifGruppen);
  r.Text(rec.OrigUnifGruppen);
  rec.Nr = r.Int16();
  r.Daten(rec.Daten);
  return true;
}

bool DecodeDbRecord(std::string_view bytes, DbRecZ07& rec) {
  if (bytes.size() != DbRecZ07::kLength) return false;
  Reader r(bytes);
  r.Text(rec.Formel);
  r.Text(rec.Struktur);
  r.Text(rec.Name1);
  r.Text(rec.Name2);
  r.Text(rec.CASNr);
  r.Text(rec.ModUnifGruppen);
  r.Text(rec.OrigUnifGruppen);
  rec.Nr = r.Int16();
  r.Daten(rec.Daten);
  return true;
}

std::string EncodeDbRecord(const DbRecZ06& rec) {
  Writer w;
  w.Text(rec.Formel);
  w.Text(rec.Name1);
  w.Text(rec.Name2);
  w.Text(rec.CASNr);
  w.Text(rec.ModUnifGruppen);
  w.Text(rec.OrigUnifGruppen);
  w.Int16(rec.Nr);
  w.Daten(rec.Daten);
  return w.Take();
}

std::string EncodeDbRecord(const DbRecZ07& rec) {
  Writer w;
  w.Text(rec.Formel);
  w.Text(rec.Struktur);
  w.Text(rec.Name1);
  w.Text(rec.Name2);
  w.Text(rec.CASNr);
  w.Text(rec.ModUnifGruppen);
  w.Text(rec.OrigUnifGruppen);
  w.Int16(rec.Nr);
  w.Daten(rec.Daten);
  return w.Take();
}

}  // namespace qv
