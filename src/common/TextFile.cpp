#include "common/TextFile.h"

#include "common/Ansi.h"
#include "common/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace qv {
namespace fs = std::filesystem;

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error) {
  std::error_code ec;
  const std::string shown = PathText(path);
  if (!fs::is_regular_file(path, ec)) {
    if (error) *error = "file not found: " + shown;
    return false;
  }
  const auto size = fs::file_size(path, ec);
  if (ec || size > kMaxTextFileBytes) {
    if (error) *error = ec ? "cannot read " + shown : "file too large: " + shown;
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (error) *error = "cannot open " + shown + ": " + std::strerror(errno);
    return false;
  }
  std::string data(static_cast<std::size_t>(size), '\0');
  const std::size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    if (error) *error = "cannot read " + shown;
    return false;
  }
  data.resize(got);
  bytes = std::move(data);
  return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  lines = SplitLines(bytes);
  return true;
}

bool IsWritableFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path probe = fs::path(folder) / (".write-test~" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  fs::remove(probe, ec);
  return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error, WriteSafety safety) {
  const fs::path target(path);
  const std::string shown = PathText(path);
  fs::path temp = target;
  temp += ".tmp~" + std::to_string(::getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot create " + shown + ": " + std::strerror(errno);
    return false;
  }
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool flushed = std::fflush(f) == 0 && (safety == WriteSafety::Atomic || ::fsync(::fileno(f)) == 0);
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (!(written && flushed && closed)) {
    fs::remove(temp, ec);
    if (error) *error = "cannot write " + shown;
    return false;
  }
  // A replaced file keeps its permissions (a file the owner shares stays shared, a private one private).
  const fs::file_status old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    if (error) *error = "cannot replace " + shown;
    return false;
  }
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return WriteFileAtomic(path, bytes, error);
}

std::string QuotedField(std::string_view text) {
  std::string s = "\"";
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
  if (inLine_) return false;
  return line_ >= lines_.size();
}

std::optional<std::string> FieldReader::Field() {
  if (!inLine_) {
    if (line_ >= lines_.size()) return std::nullopt;
    pos_ = 0;
    inLine_ = true;
  }
  const std::string& text = lines_[line_];
  while (pos_ < text.size() && (text[pos_] == ' ' || text[pos_] == '\t')) ++pos_;
  std::string field;
  if (pos_ < text.size() && text[pos_] == '"') {
    const std::size_t close = text.find('"', pos_ + 1);
    const std::size_t stop = close == std::string::npos ? text.size() : close;
    field = text.substr(pos_ + 1, stop - pos_ - 1);
    pos_ = close == std::string::npos ? text.size() : close + 1;
    const std::size_t comma = text.find(',', pos_);
    pos_ = comma == std::string::npos ? text.size() : comma;
  } else {
    const std::size_t comma = text.find(',', pos_);
    const std::size_t stop = comma == std::string::npos ? text.size() : comma;
    field = text.substr(pos_, stop - pos_);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    pos_ = stop;
  }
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
  token = text.substr(pos_, stop - pos_);
  pos_ = stop;
  while (pos_ < text.size() && blank(text[pos_])) ++pos_;
  if (pos_ < text.size() && text[pos_] == ',') {
    ++pos_;
  } else if (pos_ >= text.size()) {
    ++line_;
    inLine_ = false;
  }
  return ParseNumber(token, value) ? Got::Number : Got::NotNumber;
}

std::optional<std::string> FieldReader::WholeLine() {
  if (line_ >= lines_.size()) return std::nullopt;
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
  if (!Number(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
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
  value = (v == -1);
  return true;
}

bool FieldReader::Text(std::string& value) {
  auto f = Field();
  if (!f) return false;
  value = std::move(*f);
  return true;
}

}  // namespace qv
