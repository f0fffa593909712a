#include "dbcore/DbChannel.h"

#include "common/Ansi.h"
#include "dbcore/DbRecordCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <type_traits>
#include <utility>

namespace qv {
namespace {

std::string NameForIndex(std::string field) {
  std::replace(field.begin(), field.end(), '\0', ' ');
  return Trim(field);
}

template <class Rec>
void FillPosition(const Rec& rec, DbIndex& index, std::size_t p) {
  index.formula[p] = rec.Formel.str();
  index.name[p] = NameForIndex(rec.Name1.str());
  index.number[p] = rec.Nr;
  index.cas[p] = rec.CASNr.str().substr(0, 11);
}

template <class Rec>
std::string TextProblemOf(const Rec& rec) {
  for (const auto& [what, field] :
       {std::pair{"name", rec.Name1.str()}, std::pair{"formula", rec.Formel.str()}, {"CAS number", rec.CASNr.str()}}) {
    std::string text = field;
    std::replace(text.begin(), text.end(), '\0', ' ');
    if (const std::string control = ControlCharacterIn(text); !control.empty())
      return std::string("its ") + what + " holds " + control;
  }
  return {};
}

template <class Rec>
IndexStatus ReadIndexAs(const DbChannel& channel, DbIndex& index) {
  Rec header;
  if (!channel.WholeRecords() || !channel.Read(1, header)) return IndexStatus::Failed;
  if (header.Nr <= 0) return IndexStatus::Empty;
  DbIndex out;
  out.headerCount = header.Nr;
  out.count = std::min<int>(header.Nr, kMaxIndexEntries);
  const auto n = static_cast<std::size_t>(out.count) + 1;
  out.number.assign(n, 0);
  out.formula.assign(n, {});
  out.structure.assign(n, {});
  out.name.assign(n, {});
  out.cas.assign(n, {});
  for (std::size_t p = 1; p < n; ++p) {
    Rec rec;
    if (!channel.Read(static_cast<std::int64_t>(p) + 1, rec) || !TextProblemOf(rec).empty()) return IndexStatus::Failed;
    FillPosition(rec, out, p);
    if constexpr (std::is_same_v<Rec, DbRecZ07>) out.structure[p] = rec.Struktur.trimmed();
  }
  index = std::move(out);
  return IndexStatus::Ok;
}

}  // namespace

std::string RecordTextProblem(const DbRecZ06& rec) { return TextProblemOf(rec); }
std::string RecordTextProblem(const DbRecZ07& rec) { return TextProblemOf(rec); }

std::size_t DbRecordLength(int dbKind) {
  if (dbKind == kDbZ06) return DbRecZ06::kLength;
  if (dbKind == kDbZ07) return DbRecZ07::kLength;
  return 0;
}

bool DbChannel::Open(const std::string& path, int dbKind, std::string* error) {
  Close();
  if (DbRecordLength(dbKind) == 0) return false;
  auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
  if (!*file) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  file->seekg(0, std::ios::end);
  const auto end = file->tellg();
  if (end < 0) return false;
  size_ = static_cast<std::uint64_t>(end);
  in_ = std::move(file);
  dbKind_ = dbKind;
  path_ = path;
  return true;
}

bool DbChannel::OpenBytes(std::string bytes, int dbKind) {
  Close();
  if (DbRecordLength(dbKind) == 0) return false;
  size_ = bytes.size();
  in_ = std::make_shared<std::istringstream>(std::move(bytes), std::ios::binary);
  dbKind_ = dbKind;
  return true;
}

void DbChannel::Close() {
  in_.reset();
  dbKind_ = kDbNone;
  path_.clear();
  size_ = 0;
}

std::int64_t DbChannel::RecordCount() const {
  const std::size_t length = DbRecordLength(dbKind_);
  return length == 0 ? 0 : static_cast<std::int64_t>(size_ / length);
}

bool DbChannel::WholeRecords() const {
  const std::size_t length = DbRecordLength(dbKind_);
  return length != 0 && size_ % length == 0;
}

bool DbChannel::ReadBytes(std::int64_t r, std::string& bytes) const {
  if (!in_ || r < 1 || r > RecordCount()) return false;
  const std::size_t length = DbRecordLength(dbKind_);
  bytes.assign(length, '\0');
  in_->clear();
  in_->seekg(static_cast<std::streamoff>((r - 1) * static_cast<std::int64_t>(length)));
  in_->read(bytes.data(), static_cast<std::streamsize>(length));
  return in_->gcount() == static_cast<std::streamsize>(length);
}

bool DbChannel::Read(std::int64_t r, DbRecZ06& rec) const {
  std::string bytes;
  return dbKind_ == kDbZ06 && ReadBytes(r, bytes) && DecodeDbRecord(bytes, rec);
}

bool DbChannel::Read(std::int64_t r, DbRecZ07& rec) const {
  std::string bytes;
  return dbKind_ == kDbZ07 && ReadBytes(r, bytes) && DecodeDbRecord(bytes, rec);
}

IndexStatus ReadDbIndex(const DbChannel& channel, DbIndex& index) {
  if (channel.Kind() == kDbZ06) return ReadIndexAs<DbRecZ06>(channel, index);
  if (channel.Kind() == kDbZ07) return ReadIndexAs<DbRecZ07>(channel, index);
  return IndexStatus::Failed;
}

}  // namespace qv
