#include "project/Helpers.h"

#include "common/CheckedFile.h"
#include "common/Clock.h"
#include "common/Index.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace qv {
namespace fs = std::filesystem;

void BeginWait(ProjectState& st, ShellUi& ui) {
  ++st.WaitNesting;
  if (st.WaitNesting == 1) st.SavedMousePointer = ui.MousePointer();
  if (ui.MousePointer() != kHourglass) ui.SetMousePointer(kHourglass);
}

void EndWait(ProjectState& st, ShellUi& ui) {
  --st.WaitNesting;
  if (st.WaitNesting < 1) ui.SetMousePointer(st.SavedMousePointer);
}

void ShowKompNames(const ProjectState& st, ShellUi& ui) {
  SubstanceEditMenu* menu = ui.Get<SubstanceEditMenu>();
  if (st.KompCount < 1 || !menu) return;
  for (int i = 1; i <= kMaxSubstances; ++i) {
    if (i > st.KompCount || i >= static_cast<int>(st.Komp.size()))
      menu->SetSubstanceMenuItem(i, false, "");
    else
      menu->SetSubstanceMenuItem(i, true, st.Komp[Idx(i)].Name.str());
  }
}

void ShowChangedNames(const ProjectState& st, ShellUi& ui) {
  ShowKompNames(st, ui);
  if (auto* labels = ui.Get<SubstanceNameLabels>()) labels->ShowSubstanceNames();
}

std::string ShortPath(const std::string& path, int maximum) {
  const int length = static_cast<int>(path.size());
  if (length <= maximum) return path;
  int pos = length - maximum + 6;  // 1-based
  if (pos < 1) pos = 1;
  while (pos <= length && path[Idx(pos - 1)] != '/' && path[Idx(pos - 1)] != '\\') ++pos;
  const std::string tail = pos <= length ? path.substr(Idx(pos - 1)) : "";
  return path.substr(0, 3) + "..." + tail;
}

std::string DateText(const std::tm& date) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", date.tm_mday, date.tm_mon + 1, date.tm_year + 1900);
  return buf;
}

std::string DateText() { return DateText(LocalToday()); }

std::string DeleteChars(const std::string& text, int position, int count) {
  if (position < 1) position = 1;
  const std::size_t head = std::min(text.size(), Idx(position - 1));
  const std::size_t from = Idx(position - 1) + static_cast<std::size_t>(std::max(count, 0));
  return text.substr(0, head) + (from < text.size() ? text.substr(from) : "");
}

std::string RemoveBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string UpperGerman(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      c = static_cast<char>(std::toupper(b));
    } else if ((b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
      c = static_cast<char>(b - 0x20);  // Windows-1252 lower-case letters with accents
    } else if (b == 0x9A || b == 0x9C || b == 0x9E) {
      c = static_cast<char>(b - 0x10);  // š œ ž
    } else if (b == 0xFF) {
      c = static_cast<char>(0x9F);  // ÿ
    }
  }
  return out;
}

std::string InAppPath(const ProjectState& st, const std::string& name) {
  if (st.AppPath.empty()) return name;
  return (fs::path(st.AppPath) / name).string();
}

std::string InWorkDir(const ProjectState& st, const std::string& name) {
  if (st.WorkDir.empty()) return "";
  return (fs::path(st.WorkDir) / name).string();
}

ReadResult ReadWorkFile(const ProjectState& st, const std::string& name, std::string& bytes, std::uintmax_t maxBytes) {
  if (st.WorkDir.empty()) return ReadResult::Failed("this session has no working folder for " + name);
  return ReadCheckedFile(InWorkDir(st, name), bytes, maxBytes, LinkUse::Never);
}

std::string ActiveDatabasePath(const ProjectState& st) {
  if (st.DbKind == kDbZ06) return st.DbFileZ06;
  if (st.DbKind == kDbZ07) return st.DbFileZ07;
  return "";
}

StartStateValues StartStateOf(const ProjectState& st) {
  const bool pure = StartsAsPure(st.StateDefinition);
  StartStateValues v;
  v.volume = pure ? st.V0Pure : st.V_Start;
  switch (st.ReakTyp) {
    case kIsentropicIsobaric:
    case kIsentropicIsochoric: v.keptFunction = pure ? st.S0Pure : st.S_Start; break;
    case kIsenthalpicIsobaric: v.keptFunction = pure ? st.H0Pure : st.H_Start; break;
    case kIsoenergeticIsochoric: v.keptFunction = pure ? st.U0Pure : st.U_Start; break;
    default: break;
  }
  return v;
}

ReadResult ReadProgramFile(const ProjectState& st, const std::string& name, std::string& bytes) {
  const bool hasFolder = name.find_first_of("/\\") != std::string::npos;
  return ReadCheckedFile(hasFolder ? name : InAppPath(st, name), bytes);
}

bool FileExists(const ProjectState& st, const std::string& name) {
  if (name.empty()) return false;
  const bool hasFolder = name.find('/') != std::string::npos || name.find('\\') != std::string::npos;
  const std::string full = hasFolder ? name : InAppPath(st, name);
  std::error_code ec;
  return fs::is_regular_file(full, ec);
}

void SplitAtUnderscore(const std::string& code, std::string& first, std::string& middle, std::string& last) {
  if (code.empty()) return;  // the first step fails: middle keeps the caller's value
  middle = code.substr(1);
  const std::size_t p = middle.find('_');
  if (p == std::string::npos) {
    first = middle;
    return;
  }
  first = middle.substr(0, p);
  middle = middle.substr(p + 1);
  if (middle.find('_') == std::string::npos) {
    last = TrimRight(middle);
    middle.clear();
    return;
  }
  const std::size_t q = middle.rfind('_');
  last = middle.substr(q + 1);
  middle = middle.substr(0, q + 1);
  int replaced = 0;
  for (char& c : middle) {
    if (c == '_' && replaced < 3) {
      c = ' ';
      ++replaced;
    }
  }
}

std::string FileTitle(const std::string& path) {
  const std::size_t p = path.find_last_of("/\\");
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t p = path.find_last_of("/\\");
  return p == std::string::npos ? "" : path.substr(0, p + 1);
}

void ChDirAppPath(const ProjectState& st) {
  std::error_code ec;
  if (!st.AppPath.empty()) fs::current_path(st.AppPath, ec);
}

}  // namespace qv
