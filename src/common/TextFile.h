#pragma once
// Text files of the program: Windows-1252 bytes with CR LF line ends. Reading also accepts LF-only
// (and CR-only) files. Writing goes to a temporary file that is renamed over the target, so a
// failed write never leaves a half-written file in place of the old one.
#include "common/CodeNumber.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Largest file any reader of the program accepts; longer files are refused as not ours.
constexpr std::uintmax_t kMaxTextFileBytes = 64u * 1024u * 1024u;

// Splits a file's bytes into lines (CR LF, LF or CR end a line). A final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view bytes);

// How a symbolic link at the name is taken. A file the user chose is reached through its link. A
// file whose name the program fixes (the solvers' files, the last session) never is: anyone who
// may write the folder could plant a link there and make the program read or overwrite a file of
// the user's elsewhere. Such a link is refused when reading and replaced when writing.
enum class LinkUse { Follow, Never };

// Reads a whole regular file of at most `maxBytes`. False, with the reason, when it is missing, a
// link to nothing, not a regular file (a folder, a pipe, a device: never waited for), unreadable
// or too large. A symbolic link to a regular file is read unless `links` is Never.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr,
                   std::uintmax_t maxBytes = kMaxTextFileBytes, LinkUse links = LinkUse::Follow);
// Why the file cannot be read as ReadFileBytes reads it, in the words of its reasons; "" when it can.
std::string FileProblem(const std::string& path);
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr);

// True when a file can be created in `folder` (checked by creating and removing one, so read-only
// mounts and access lists count as well as the permission bits).
bool IsWritableFolder(const std::string& folder);

// How far a write makes sure before the rename. Durable: the data reach the disk first, so a
// crash or power cut leaves the old file or the complete new one (the user's files). Atomic: a
// reader sees the old file or the complete new one; a power cut may lose the new one (files that
// programs exchange and rewrite at every run, where a flush only costs time).
enum class WriteSafety { Durable, Atomic };

// Writes bytes through a temporary file in the same folder, then renames it over `path`. The
// temporary file has a short name of its own, so any name the system allows can be saved. A
// replaced file keeps its permissions; a symbolic link is written through to its target (the link
// stays); a read-only file or one that is not a regular file is refused, not replaced. False with
// the reason (the system's, e.g. a full disk) when the file was not written.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                     WriteSafety safety = WriteSafety::Durable);
// The same for a file whose name the program fixes: a symbolic link at the name is replaced by
// the file, never written through.
bool WriteFixedFile(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                    WriteSafety safety = WriteSafety::Durable);
// Claims a name for a file the program will write later: creates it empty, and fails when
// anything (a file, a link, a folder) already has that name, so two programs never claim the
// same name.
bool ClaimNewFile(const std::string& path);
// The bytes of text lines: each line followed by CR LF.
std::string TextOfLines(const std::vector<std::string>& lines);
// Each line followed by CR LF.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error = nullptr,
                    LinkUse links = LinkUse::Follow);

// Builders of the three line forms of the program's text files.
// A text in double quotes, as a comma-separated field (a quote inside it cannot be stored and
// becomes an apostrophe, so the field always reads back).
std::string QuotedField(std::string_view text);
// -1 for True, 0 for False.
inline std::string BoolField(bool b) { return b ? "-1" : "0"; }
// Fields joined by commas.
std::string JoinFields(const std::vector<std::string>& fields);

// What a reader says of a line of its file, the line counted from 1: "line 7: temperature". Every
// reader writes its messages about a line so.
std::string LineMessage(std::size_t lineNumber, std::string_view text);

// Reads comma-separated fields across lines, as the program's files are read: fields end at a
// comma or at the end of the line, leading blanks are skipped, a quoted field is taken without
// its quotes, trailing blanks of an unquoted field are dropped. Every typed read reports failure
// instead of guessing, so a reader can refuse a malformed file.
//
// A reader of a whole file uses the checked reads, which name the value they read (`what`): the
// first checked read that fails stops the reader (every later checked read fails too, and leaves
// its target as it was), and Why() names that value with the line it stands in. The plain reads
// serve the callers that look at the fields of a single line.
class FieldReader {
 public:
  explicit FieldReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  bool AtEnd() const;
  // The next field; nullopt at the end of the file.
  std::optional<std::string> Field();
  // The rest of the current line (the whole next line when a line was finished).
  std::optional<std::string> WholeLine();
  // Skips the rest of the current line or the next whole line.
  bool SkipLine() { return WholeLine().has_value(); }

  bool Number(double& value);
  bool Single(float& value);  // a number that fits a single-precision value
  bool Integer(long long& value, long long lo, long long hi);
  bool Int(int& value, int lo, int hi);
  // A Boolean field: True exactly when the value is -1; any other number is False.
  bool Bool(bool& value);
  bool Text(std::string& value);

  // A number as a sequential read of the solvers' files takes it: line ends before it are passed
  // over, and it ends at a blank, a comma or the end of the line. `token` receives its text and
  // `line` the 1-based line it stands in.
  enum class Got { Number, End, NotNumber };
  Got BlankEndedNumber(double& value, std::string& token, std::size_t& line);

  // 1-based number of the line the reader stands on (for messages).
  std::size_t LineNumber() const { return line_ + 1; }

  // ---- Checked reads --------------------------------------------------------------------------
  bool Int(int& value, int lo, int hi, const char* what);
  // An integer that is one of `allowed`.
  bool Code(int& value, std::span<const int> allowed, const char* what);
  bool Code(int& value, std::initializer_list<int> allowed, const char* what) {
    return Code(value, std::span<const int>(allowed.begin(), allowed.size()), what);
  }
  // One of the codes `allowed`, read as its number.
  template <CodeEnum E, std::size_t N>
  bool Code(E& value, const std::array<E, N>& allowed, const char* what) {
    std::array<int, N> numbers{};
    std::transform(allowed.begin(), allowed.end(), numbers.begin(), [](E code) { return CodeNumber(code); });
    int number = 0;
    if (!Code(number, numbers, what)) return false;
    value = *CodeFromNumber(number, allowed);
    return true;
  }
  bool Real(double& value, const char* what);
  bool Real(double& value, double lo, double hi, const char* what);  // a number within [lo, hi]
  // A number that fits a single-precision value.
  bool Single(float& value, const char* what);
  bool Single(double& value, const char* what);
  bool Bool(bool& value, const char* what);
  bool Text(std::string& value, const char* what);
  // The rest of the current line, or the next whole line.
  bool Line(std::string& value, const char* what);
  bool SkipLines(int count, const char* what);
  // The same for a text of at most `longest` characters: a longer one (a damaged file's line of a
  // million characters) is refused as too long, by its length.
  bool Text(std::string& value, std::size_t longest, const char* what);
  bool Line(std::string& value, std::size_t longest, const char* what);
  bool SkipLines(int count, std::size_t longest, const char* what);
  // A line that must be empty (or the end of the file).
  bool EmptyLine(const char* what);
  // `count` values into a vector of that size.
  bool Ints(std::vector<int>& values, int count, int lo, int hi, const char* what);
  bool Codes(std::vector<int>& values, int count, std::initializer_list<int> allowed, const char* what);
  bool Reals(std::vector<double>& values, int count, const char* what);
  bool Reals(std::vector<double>& values, int count, double lo, double hi, const char* what);
  bool Bools(std::vector<bool>& values, int count, const char* what);
  template <std::size_t K>
  bool Reals(std::array<double, K>& values, const char* what) {
    for (double& x : values)
      if (!Real(x, what)) return false;
    return true;
  }
  // Values written reaction by reaction, substance by substance within each: m[i][r].
  bool Matrix(std::vector<std::vector<double>>& m, int reactions, int substances, const char* what);
  // Refuses the value read last (read well, but not allowed where it stands).
  bool Fail(const char* what);

  bool ok() const { return failedWhat_.empty(); }
  // "line 7: temperature": the value that stopped the reader and the line it stands in ("line 11:
  // CAS number too long" for a text longer than its field).
  std::string Why() const;

 private:
  // Runs the read `read` of the value `what` unless an earlier checked read failed.
  template <class Read>
  bool Checked(const char* what, Read read);

  std::vector<std::string> lines_;
  std::size_t line_ = 0;
  std::size_t pos_ = 0;
  bool inLine_ = false;       // a field of the current line has been read and the line is not finished
  std::size_t lastLine_ = 1;  // the line the last checked read started in
  // Refuses the text read last as longer than its field.
  bool FailTooLong(const char* what);
  // The text read as `value` when it has at most `longest` characters, else refused as too long.
  bool TakeWithin(std::string& text, std::size_t longest, const char* what, std::string& value);

  std::string failedWhat_;
  std::size_t failedLine_ = 0;
  bool failedTooLong_ = false;
};

}  // namespace qv
