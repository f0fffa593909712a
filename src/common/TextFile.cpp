/*
 * Reads and writes the program's text files and parses their comma-separated fields. A read goes
 * through OpenRegularFile, which checks the name on the filesystem and then checks the opened
 * descriptor again; ReadFileBytes then copies the bytes under a size limit, and SplitLines breaks
 * them into lines. A write first resolves links (WriteFileAtomic only) and checks the existing
 * target in MayReplace. It then writes a fresh temporary file in the same folder and renames it
 * over the target, removing the temporary file on any failure. FieldReader walks the lines with a
 * line index and a column, and its checked reads share the first failure's value and line, so
 * after one fails every later checked read returns false without reading.
 */
#include "common/TextFile.h"

#include "common/Ansi.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace fs = std::filesystem;

// Each CR, LF or CR LF pair ends the current line, so "a\r\nb\n" gives "a" and "b", and "a\n\nb"
// keeps the empty middle line.
std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      // A CR directly followed by LF counts as one line end; skipping the LF here keeps it from
      // adding an empty line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  // Only a non-empty last piece is kept, so a final line end adds nothing and empty input gives no
  // lines at all.
  if (!current.empty()) lines.push_back(current);
  return lines;
}

namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// The name of a link that leads round in a loop, for a message.
std::string LinkLoop(const std::string& shown) {
  return shown + " is a link in a loop of links, which leads to no file";
}

// Opens a file for reading without ever blocking (a pipe would wait for a writer) and only when
// it is a regular file; -1 with the reason otherwise.
int OpenRegularFile(const std::string& path, std::string& why, LinkUse links) {
  const std::string shown = PathText(path);
  std::error_code ec;
  // symlink_status looks at the name itself, so a link is seen as a link here before status
  // follows it below.
  const fs::file_status linkStatus = fs::symlink_status(path, ec);
  if (ec || !fs::exists(linkStatus)) {
    why = "file not found: " + shown;
    return -1;
  }
  if (links == LinkUse::Never && fs::is_symlink(linkStatus)) {
    why = shown + " is a symbolic link, which the program does not follow for this file";
    return -1;
  }
  // Now the link is followed: a target that is missing or that loops gives a non-existing status,
  // and the two are told apart by ELOOP in the error code.
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    why = ec.value() == ELOOP ? LinkLoop(shown) : shown + " is a link to a file that does not exist";
    return -1;
  }
  if (!fs::is_regular_file(status)) {
    why = shown + " is not a regular file";
    return -1;
  }
  const int noFollow = links == LinkUse::Never ? O_NOFOLLOW : 0;  // a link planted meanwhile
  // O_NONBLOCK keeps open from waiting if a pipe takes the name between the checks and here;
  // O_CLOEXEC keeps the descriptor out of child processes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
  if (fd < 0) {
    why = "cannot open " + shown + ": " + SystemReason(errno);
    return -1;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {  // replaced meanwhile
    ::close(fd);
    why = shown + " is not a regular file";
    return -1;
  }
  return fd;
}

}  // namespace

// Opens and at once closes the file through the same checks ReadFileBytes uses, with links
// followed, so the reason is worded as a read would word it.
std::string FileProblem(const std::string& path) {
  std::string why;
  const int fd = OpenRegularFile(path, why, LinkUse::Follow);
  if (fd >= 0) ::close(fd);
  return why;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error, std::uintmax_t maxBytes,
                   LinkUse links) {
  std::string why;
  const int fd = OpenRegularFile(path, why, links);
  if (fd < 0) {
    if (error) *error = why;
    return false;
  }
  // Read up to one byte beyond the limit, whatever size the file claims: a file that grows
  // while it is read, or one of the system's endless files, is refused instead of filling memory.
  std::string data;
  // The file is read in 64 KiB pieces.
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried; any other error stops the loop with the system's
    // reason.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = "cannot read " + PathText(path) + ": " + SystemReason(errno);
      break;
    }
    if (got == 0) break;
    data.append(buffer, static_cast<std::size_t>(got));
    // The size is checked after each append, so at most maxBytes plus one buffer is held before
    // the file is refused; with the default limit, a file of 64 MiB and one byte is refused.
    if (data.size() > maxBytes) {
      why = "file too large: " + PathText(path);
      break;
    }
  }
  ::close(fd);
  if (!why.empty()) {
    if (error) *error = why;
    return false;
  }
  // `bytes` is written only on success; on failure the caller's string keeps what it had.
  bytes = std::move(data);
  return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  // Uses the default size limit and follows links.
  if (!ReadFileBytes(path, bytes, error)) return false;
  lines = SplitLines(bytes);
  return true;
}

bool IsWritableFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  // The probe name carries the process id, so two processes probing one folder do not meet; O_EXCL
  // fails instead of opening a file that already has the name.
  const fs::path probe = fs::path(folder) / (".write-test~" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  // The answer rests only on the creation; a failure to remove the probe is ignored.
  fs::remove(probe, ec);
  return true;
}

namespace {

// The file a path finally names: a symbolic link is followed, link by link, to its target (which
// need not exist yet), so that saving writes through the link instead of replacing it.
bool FollowLinks(fs::path& path, std::string& why) {
  constexpr int kMaxLinks = 40;  // as the system allows
  const std::string shown = PathText(path.string());
  // Every link passed is recorded by its absolute, normalised path, so meeting one again is
  // reported as a loop before the hop limit is reached.
  std::set<fs::path> passed;
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    std::error_code ec;
    // A name that is not a link, or that does not exist, ends the walk; saving then creates or
    // replaces that path.
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return true;
    if (!passed.insert(fs::absolute(path, ec).lexically_normal()).second) {
      why = LinkLoop(shown);
      return false;
    }
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) {
      why = "cannot follow the link " + PathText(path.string()) + ": " + ec.message();
      return false;
    }
    // A relative target is taken from the link's folder: a link dir/a pointing to b leads to
    // dir/b.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  why = shown + ": too many levels of links";
  return false;
}

// An existing target may be replaced only when it is a regular file the user may write; a link
// at a fixed name (`links` Never) is replaced itself.
bool MayReplace(const fs::path& target, LinkUse links, const std::string& shown, std::string& why) {
  std::error_code ec;
  // With Never, the name itself is examined, so a link at a fixed name is replaced; with Follow,
  // FollowLinks has already resolved the path.
  const fs::file_status status = links == LinkUse::Never ? fs::symlink_status(target, ec) : fs::status(target, ec);
  // A missing target is simply created, and a link is replaced by the rename.
  if (!fs::exists(status) || fs::is_symlink(status)) return true;
  if (!fs::is_regular_file(status)) {
    why = shown + " is not a regular file";
    return false;
  }
  // The permission bits decide even for the superuser, whom access() would let through.
  const fs::perms writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Both tests must pass: a file with no write bit is refused, and access() also refuses what the
  // bits allow but the mount forbids.
  if ((status.permissions() & writeBits) == fs::perms::none || ::access(target.c_str(), W_OK) != 0) {
    why = shown + " is read-only";
    return false;
  }
  return true;
}

// A short name of its own in the folder of `target`: however long the target's name is, the
// temporary name stays within what the system allows.
fs::path TemporaryName(const fs::path& target) {
  // The counter and seed are shared by every call in the process: the counter makes two calls in
  // one process differ, and the pid makes two processes differ.
  static std::atomic<unsigned> counter{0};
  static std::random_device seed;
  const unsigned long long value =
      (static_cast<unsigned long long>(seed()) << 16) ^ (static_cast<unsigned long long>(::getpid()) << 8) ^ counter++;
  constexpr const char* kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  constexpr int kLength = 8;
  std::string name = ".~qv";
  unsigned long long rest = value;
  // Eight base-36 digits taken from the low end of `value` give a name of 12 characters, whatever
  // the target's length.
  for (int k = 0; k < kLength; ++k, rest /= 36) name += kDigits[rest % 36];
  return target.parent_path() / name;
}

// Creates a new file under a fresh temporary name and writes all bytes to it, to the disk itself
// when `safety` asks so; false with the system's reason (a full disk says so).
bool WriteNewFile(const fs::path& target, fs::path& temp, std::string_view bytes, WriteSafety safety,
                  const std::string& shown, std::string& why) {
  // Up to 100 names are tried; only EEXIST, a name already taken, moves on to another name, and
  // any other error ends the attempt.
  constexpr int kTries = 100;
  int fd = -1;
  for (int k = 0; k < kTries && fd < 0; ++k) {
    temp = TemporaryName(target);
    // O_EXCL makes open fail rather than reuse an existing file; the mode 0666 is narrowed by the
    // umask.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = "cannot create " + shown + ": " + SystemReason(errno);
    temp.clear();  // nothing of ours to remove
    return false;
  }
  std::size_t done = 0;
  // A partial write continues from where it stopped, and an interrupted one is retried.
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) break;
    done += static_cast<std::size_t>(put);
  }
  // The first error is kept: a short write, then fsync (Durable only), then close, whose result is
  // checked as well.
  int failure = done < bytes.size() ? errno : 0;
  if (failure == 0 && safety == WriteSafety::Durable && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) why = "cannot write " + shown + ": " + SystemReason(failure);
  return failure == 0;
}

// Writes `target` whole through a temporary file renamed over it.
bool ReplaceFile(const fs::path& target, std::string_view bytes, WriteSafety safety, LinkUse links,
                 const std::string& shown, std::string& why) {
  if (!MayReplace(target, links, shown, why)) return false;
  fs::path temp;
  std::error_code ec;
  if (!WriteNewFile(target, temp, bytes, safety, shown, why)) {
    if (!temp.empty()) fs::remove(temp, ec);
    return false;
  }
  // A replaced file keeps its permissions (a file the owner shares stays shared, a private one private).
  const fs::file_status old = fs::symlink_status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
  // Rename within one folder replaces the target in one step, so a reader sees either the old file
  // or the new one.
  fs::rename(temp, target, ec);
  if (ec) {
    why = "cannot replace " + shown + ": " + ec.message();
    // On a failed rename the temporary file is removed and the target is left as it was.
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error, WriteSafety safety) {
  const std::string shown = PathText(path);
  std::string why;
  fs::path target(path);
  // Links are followed first, so the temporary file lands in the target's folder and the rename
  // replaces the file the link leads to, not the link; messages still name the path the caller
  // gave.
  if (!FollowLinks(target, why) || !ReplaceFile(target, bytes, safety, LinkUse::Follow, shown, why)) {
    if (error) *error = why;
    return false;
  }
  return true;
}

bool WriteFixedFile(const std::string& path, std::string_view bytes, std::string* error, WriteSafety safety) {
  std::string why;
  // Without FollowLinks the path is used as given, and MayReplace with Never lets a link at it be
  // replaced by the rename.
  if (!ReplaceFile(fs::path(path), bytes, safety, LinkUse::Never, PathText(path), why)) {
    if (error) *error = why;
    return false;
  }
  return true;
}

bool ClaimNewFile(const std::string& path) {
  // O_EXCL with O_NOFOLLOW fails when anything has the name, even a link to nothing; the empty
  // file left behind is the claim.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Every line, the last one included, gets CR LF, so SplitLines reads the same lines back.
std::string TextOfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error, LinkUse links) {
  const std::string bytes = TextOfLines(lines);
  // Both paths write with the Durable default.
  return links == LinkUse::Never ? WriteFixedFile(path, bytes, error) : WriteFileAtomic(path, bytes, error);
}

std::string QuotedField(std::string_view text) {
  std::string s = "\"";
  // Field reads a quoted field up to the next quote, so a quote inside the text becomes an
  // apostrophe: a"b gives "a'b".
  for (char c : text) s += (c == '"') ? '\'' : c;
  s += '"';
  return s;
}

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) s += ',';
    s += fields[i];
  }
  return s;
}

bool FieldReader::AtEnd() const {
  // A partly read line is never the end, even when its rest is empty.
  if (inLine_) return false;
  return line_ >= lines_.size();
}

std::optional<std::string> FieldReader::Field() {
  if (!inLine_) {
    if (line_ >= lines_.size()) return std::nullopt;
    // A new line is starting, so the column goes back to its start.
    pos_ = 0;
    inLine_ = true;
  }
  const std::string& text = lines_[line_];
  while (pos_ < text.size() && (text[pos_] == ' ' || text[pos_] == '\t')) ++pos_;
  std::string field;
  if (pos_ < text.size() && text[pos_] == '"') {
    // A quoted field runs to the next quote, commas included; without a closing quote it takes the
    // rest of the line.
    const std::size_t close = text.find('"', pos_ + 1);
    const std::size_t stop = close == std::string::npos ? text.size() : close;
    field = text.substr(pos_ + 1, stop - pos_ - 1);
    pos_ = close == std::string::npos ? text.size() : close + 1;
    // Anything between the closing quote and the next comma is dropped: "ab"x,1 gives ab, then 1.
    const std::size_t comma = text.find(',', pos_);
    pos_ = comma == std::string::npos ? text.size() : comma;
  } else {
    const std::size_t comma = text.find(',', pos_);
    const std::size_t stop = comma == std::string::npos ? text.size() : comma;
    // An unquoted field is cut at the comma, then trimmed of its trailing blanks.
    field = text.substr(pos_, stop - pos_);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    pos_ = stop;
  }
  // A comma means another field on this line, so a line ending in a comma yields one more empty
  // field before the line is finished.
  if (pos_ < text.size() && text[pos_] == ',') {
    ++pos_;
  } else {
    ++line_;
    inLine_ = false;
  }
  return field;
}

FieldReader::Got FieldReader::BlankEndedNumber(double& value, std::string& token, std::size_t& line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // Lines that are empty or hold only blanks are passed over until a token is found or the lines
  // run out.
  for (;;) {
    if (!inLine_) {
      if (line_ >= lines_.size()) return Got::End;
      pos_ = 0;
      inLine_ = true;
    }
    const std::string& text = lines_[line_];
    while (pos_ < text.size() && blank(text[pos_])) ++pos_;
    if (pos_ < text.size()) break;
    ++line_;
    inLine_ = false;
  }
  const std::string& text = lines_[line_];
  line = line_ + 1;
  std::size_t stop = pos_;
  while (stop < text.size() && text[stop] != ',' && !blank(text[stop])) ++stop;
  // The token stops at a comma or a blank: "1.5  2,3" gives "1.5", then "2", then "3".
  token = text.substr(pos_, stop - pos_);
  pos_ = stop;
  while (pos_ < text.size() && blank(text[pos_])) ++pos_;
  // Blanks, then at most one comma, are taken after the token; reaching the line end finishes the
  // line.
  if (pos_ < text.size() && text[pos_] == ',') {
    ++pos_;
  } else if (pos_ >= text.size()) {
    ++line_;
    inLine_ = false;
  }
  // The reader has moved past the token whether it parses or not, so a NotNumber is not read
  // again.
  return ParseNumber(token, value) ? Got::Number : Got::NotNumber;
}

std::optional<std::string> FieldReader::WholeLine() {
  if (line_ >= lines_.size()) return std::nullopt;
  // min keeps the start of the rest within the line should the column lie past its end.
  std::string rest = inLine_ ? lines_[line_].substr(std::min(pos_, lines_[line_].size())) : lines_[line_];
  ++line_;
  inLine_ = false;
  return rest;
}

bool FieldReader::Number(double& value) {
  const auto f = Field();
  return f && ParseNumber(*f, value);
}

bool FieldReader::Single(float& value) {
  double v = 0;
  // A value beyond the single range, or one that is not finite, is refused instead of being
  // converted.
  if (!Number(v) || !FitsSingle(v)) return false;
  value = static_cast<float>(v);
  return true;
}

bool FieldReader::Integer(long long& value, long long lo, long long hi) {
  const auto f = Field();
  return f && ParseInteger(*f, value, lo, hi);
}

bool FieldReader::Int(int& value, int lo, int hi) {
  long long v = 0;
  if (!Integer(v, lo, hi)) return false;
  value = static_cast<int>(v);
  return true;
}

bool FieldReader::Bool(bool& value) {
  double v = 0;
  if (!Number(v)) return false;
  // Only -1 is True, so 1 and 0 are both False; a field that is not a number fails.
  value = (v == -1);
  return true;
}

bool FieldReader::Text(std::string& value) {
  auto f = Field();
  if (!f) return false;
  value = std::move(*f);
  return true;
}

// ---- Checked reads ------------------------------------------------------------------------------
// The line a value is read from is the one the reader stands on before reading it.

template <class Read>
bool FieldReader::Checked(const char* what, Read read) {
  // Once a checked read has failed, nothing more is read and the target stays as it was.
  if (!ok()) return false;
  // The line is taken before the read, because a read that finishes its line moves line_ on.
  lastLine_ = LineNumber();
  if (read()) return true;
  return Fail(what);
}

bool FieldReader::Fail(const char* what) {
  // Only the first failure is recorded; a direct call after a good read names the line that read
  // started in.
  if (ok()) {
    failedWhat_ = what;
    failedLine_ = lastLine_;
  }
  return false;
}

bool FieldReader::FailTooLong(const char* what) {
  if (ok()) failedTooLong_ = true;
  return Fail(what);
}

std::string LineMessage(std::size_t lineNumber, std::string_view text) {
  return "line " + std::to_string(lineNumber) + ": " + std::string(text);
}

std::string FieldReader::Why() const {
  if (ok()) return {};
  return LineMessage(failedLine_, failedWhat_ + (failedTooLong_ ? " too long" : ""));
}

bool FieldReader::Int(int& value, int lo, int hi, const char* what) {
  return Checked(what, [&] { return Int(value, lo, hi); });
}

bool FieldReader::Code(int& value, std::span<const int> allowed, const char* what) {
  // The number goes into v first, so `value` is written only when it is one of `allowed`.
  int v = 0;
  return Checked(what, [&] {
    if (!Int(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) ||
        std::find(allowed.begin(), allowed.end(), v) == allowed.end())
      return false;
    value = v;
    return true;
  });
}

bool FieldReader::Real(double& value, const char* what) {
  return Checked(what, [&] { return Number(value); });
}

bool FieldReader::Real(double& value, double lo, double hi, const char* what) {
  return Checked(what, [&] {
    double x = 0;
    // Written as !(x >= lo && x <= hi) so that NaN, which fails every comparison, is refused too.
    if (!Number(x) || !(x >= lo && x <= hi)) return false;
    value = x;
    return true;
  });
}

bool FieldReader::Single(float& value, const char* what) {
  return Checked(what, [&] { return Single(value); });
}

bool FieldReader::Single(double& value, const char* what) {
  return Checked(what, [&] {
    // The file's digits stay: the value only has to fit a single.
    double wide = 0;
    if (!Number(wide) || !FitsSingle(wide)) return false;
    value = wide;
    return true;
  });
}

bool FieldReader::Bool(bool& value, const char* what) {
  return Checked(what, [&] { return Bool(value); });
}

bool FieldReader::Text(std::string& value, const char* what) {
  return Checked(what, [&] { return Text(value); });
}

bool FieldReader::Line(std::string& value, const char* what) {
  return Checked(what, [&] {
    auto line = WholeLine();
    if (line) value = std::move(*line);
    return line.has_value();
  });
}

bool FieldReader::SkipLines(int count, const char* what) {
  for (int i = 0; i < count; ++i)
    if (!Checked(what, [&] { return SkipLine(); })) return false;
  return true;
}

bool FieldReader::TakeWithin(std::string& text, std::size_t longest, const char* what, std::string& value) {
  // The length is checked after the text was read, so the failure names the line that text came
  // from.
  if (text.size() > longest) return FailTooLong(what);
  value = std::move(text);
  return true;
}

bool FieldReader::Text(std::string& value, std::size_t longest, const char* what) {
  std::string text;
  return Text(text, what) && TakeWithin(text, longest, what, value);
}

bool FieldReader::Line(std::string& value, std::size_t longest, const char* what) {
  std::string text;
  return Line(text, what) && TakeWithin(text, longest, what, value);
}

bool FieldReader::SkipLines(int count, std::size_t longest, const char* what) {
  std::string skipped;
  for (int i = 0; i < count; ++i)
    if (!Line(skipped, longest, what)) return false;
  return true;
}

bool FieldReader::EmptyLine(const char* what) {
  return Checked(what, [&] {
    const auto text = WholeLine();
    // The end of the file counts as empty, and so does a line of only blanks and tabs.
    return !text || text->find_first_not_of(" \t") == std::string::npos;
  });
}

bool FieldReader::Ints(std::vector<int>& values, int count, int lo, int hi, const char* what) {
  // A negative count gives an empty vector and reads nothing; the vector is sized before reading,
  // so on failure the values not yet read stay 0.
  values.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (int& x : values)
    if (!Int(x, lo, hi, what)) return false;
  return true;
}

bool FieldReader::Codes(std::vector<int>& values, int count, std::initializer_list<int> allowed, const char* what) {
  values.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (int& x : values)
    if (!Code(x, allowed, what)) return false;
  return true;
}

bool FieldReader::Reals(std::vector<double>& values, int count, const char* what) {
  values.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0);
  for (double& x : values)
    if (!Real(x, what)) return false;
  return true;
}

bool FieldReader::Reals(std::vector<double>& values, int count, double lo, double hi, const char* what) {
  values.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0);
  for (double& x : values)
    if (!Real(x, lo, hi, what)) return false;
  return true;
}

bool FieldReader::Bools(std::vector<bool>& values, int count, const char* what) {
  values.assign(static_cast<std::size_t>(std::max(count, 0)), false);
  // Indexed, because the elements of std::vector<bool> cannot be bound to a bool&.
  for (std::size_t i = 0; i < values.size(); ++i) {
    bool b = false;
    if (!Bool(b, what)) return false;
    values[i] = b;
  }
  return true;
}

bool FieldReader::Matrix(std::vector<std::vector<double>>& m, int reactions, int substances, const char* what) {
  // Rows are substances and columns are reactions, with the column outermost: for 2 reactions and
  // 3 substances the order is m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1].
  const auto rows = static_cast<std::size_t>(std::max(substances, 0));
  const auto columns = static_cast<std::size_t>(std::max(reactions, 0));
  m.assign(rows, std::vector<double>(columns, 0.0));
  for (std::size_t r = 0; r < columns; ++r)
    for (std::size_t i = 0; i < rows; ++i)
      if (!Real(m[i][r], what)) return false;
  return true;
}

}  // namespace qv
