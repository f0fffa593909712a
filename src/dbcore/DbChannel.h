#pragma once
// The database channel: a database file kept open for reading, in the record format it was
// opened with, and its index of substances.
#include "dbcore/Records.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// Record lengths by database kind (kDbZ06, kDbZ07); 0 for any other kind.
std::size_t DbRecordLength(int dbKind);

class DbChannel {
 public:
  // Opens a file for reading records of the given kind. False, with the channel closed, when the
  // kind is unknown or the file cannot be opened.
  bool Open(const std::string& path, int dbKind, std::string* error = nullptr);
  // The same on bytes held in memory (tests and fuzzing).
  bool OpenBytes(std::string bytes, int dbKind);
  void Close();

  bool IsOpen() const { return dbKind_ != kDbNone; }
  // The format the open file's records are read in: 6 or 7, 0 when closed.
  int Kind() const { return dbKind_; }
  const std::string& Path() const { return path_; }
  // Whole records in the file.
  std::int64_t RecordCount() const;
  // True when the file is a whole number of records long.
  bool WholeRecords() const;

  // Reads record r (1-based) in the channel's format. False when the channel is closed, holds the
  // other format, or the record lies beyond the end of the file.
  bool Read(std::int64_t r, DbRecZ06& rec) const;
  bool Read(std::int64_t r, DbRecZ07& rec) const;

 private:
  bool ReadBytes(std::int64_t r, std::string& bytes) const;

  std::shared_ptr<std::istream> in_;  // shared: a copy of the state reads the same open file
  int dbKind_ = kDbNone;
  std::string path_;
  std::uint64_t size_ = 0;
};

// The index of a database: per position p = 1..count the entries of record p + 1.
struct DbIndex {
  int count = 0;        // positions, at most kMaxIndexEntries
  int headerCount = 0;  // substances the header counts
  std::vector<int> number;
  std::vector<FixedText<16>> formula;
  std::vector<FixedText<107>> structure;  // *.Z07 only
  std::vector<FixedText<107>> name;       // name field with its synonyms
  std::vector<FixedText<11>> cas;
};

constexpr int kMaxIndexEntries = 52;

enum class IndexStatus { Ok, Empty, Failed };

// Why the texts of a substance record are none a file of this program holds: its name, formula or
// CAS number holds a control character (a project file keeps each of them on one line; a zero
// byte reads as the blank older files pad with), as "its name holds a line end"; "" when none does.
std::string RecordTextProblem(const DbRecZ06& rec);
std::string RecordTextProblem(const DbRecZ07& rec);

// Reads the header and the index of the open file: Empty when the header counts no substance,
// Failed when the file is not a whole number of records, ends before the records it counts or
// holds a record of texts it cannot hold (RecordTextProblem).
IndexStatus ReadDbIndex(const DbChannel& channel, DbIndex& index);

}  // namespace qv
