#!/usr/bin/env bash
# Checks that the includes of src/ keep the layers as drawn, lowest first:
#
#   0 common                      text, numbers, files, the dialog seam
#   1 common/gui                  the widget kit (twips, key filters, fill guard, grid helper)
#   2 exchange, dbcore, solver    the state-free cores, shared with the solver programs: the
#                                 exchange formats and the codes both sides share, the
#                                 database records and property functions, the thermodynamics
#   3 project                     the project model: state, window hooks, helpers, sizing
#   4 <subsystem>                 the logic of database, definition, calculation, results,
#                                 diagrams, editor and shell
#   5 frame                       the window frame: application object, window registry
#   6 <subsystem> windows         the windows of the subsystems
#   7 shell windows               the main window and the windows it owns
#
# Every include of a file of src counts, however it is written: "folder/File.h", <folder/File.h>,
# or beside the including file ("../folder/File.h", "File.h"), found as the compiler finds it.
# A file includes only its own layer and the layers below it, and the folders of one layer
# include each other without a cycle; nor do the subsystems' folders, their windows counted in.
# A window never includes a window of another subsystem: it drives it through a capability
# (project/Capability.h). A file of a subsystem folder is a window when it includes a Qt header
# or a window header (directly or through others); that the logic never includes a window is
# also enforced by the widget-free build (QV_LOGIC_ONLY), which has no Qt at all.
# The calculator is a program of its own: it includes only common and itself.
#
#   scripts/check-layers.sh [source folder]      (default: the project's src)
set -euo pipefail
[ $# -gt 0 ] || cd "$(dirname "$0")/.."  # the project's src, unless a folder is given
src=${1:-src}

# Includes that cross the layers on purpose, each with its reason: "file -> included".
exceptions=(
  # The program registers every subsystem's windows (their registration functions, not windows).
  "shell/Forms.cpp -> calculation/CalculationForms.h"
  "shell/Forms.cpp -> definition/DefinitionForms.h"
  "shell/Forms.cpp -> diagrams/DiagramForms.h"
  "shell/Forms.cpp -> editor/EditorForms.h"
  "shell/Forms.cpp -> editor/EstimationForms.h"
  "shell/Forms.cpp -> results/ResultForms.h"
  # The application object owns the real solver launcher: QtCore's process, no window.
  "frame/App.cpp -> calculation/ProcessLauncher.h"
)

files=$(cd "$src" && find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
{
  for e in "${exceptions[@]}"; do echo "X ${e// -> / }"; done
  for f in $files; do
    echo "F $f"
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"]\)\([^">]*\)[">].*/\1\2/p' "$src/$f" |
      while read -r inc; do echo "I $f $inc"; done
  done
} | awk -v src="$src" '
function folder(path,   n, parts) {
  n = split(path, parts, "/")
  if (n == 1) return "."
  if (parts[1] == "common" && parts[2] == "gui") return "common/gui"
  if (parts[1] == "database" && parts[2] == "generator") return "database/generator"
  if (parts[1] == "calculator") return "calculator/" parts[2]
  return parts[1]
}
# The folder of a file of src, with its "/"; "" for a file of src itself.
function dir(path) { return path ~ /\// ? substr(path, 1, match(path, /[^\/]*$/) - 1) : "" }
# A path inside src without its "." and ".." steps; a path that leaves src is returned as it is,
# which names no file of src.
function resolve(path,   n, parts, k, out, depth, kept) {
  n = split(path, parts, "/"); depth = 0
  for (k = 1; k <= n; ++k) {
    if (parts[k] == "." || parts[k] == "") continue
    if (parts[k] == "..") { if (depth == 0) return path; --depth; continue }
    kept[++depth] = parts[k]
  }
  out = kept[1]
  for (k = 2; k <= depth; ++k) out = out "/" kept[k]
  return out
}
function node(path,   f) {
  f = folder(path)
  if (f in subsystem) return f (window[path] ? ":windows" : "")
  return f
}
BEGIN {
  rank["common"] = 0; rank["common/gui"] = 1
  rank["exchange"] = 2; rank["dbcore"] = 2; rank["solver"] = 2
  rank["project"] = 3
  split("database definition calculation results diagrams editor shell", s, " ")
  for (k in s) { subsystem[s[k]] = 1; rank[s[k]] = 4; rank[s[k] ":windows"] = 6 }
  rank["shell:windows"] = 7
  rank["database/generator"] = 4
  rank["frame"] = 5
  # The calculator: its own program, beside the main program.
  rank["calculator/core"] = 2; rank["calculator/gui"] = 6
}
$1 == "X" { exception[$2 " " $3] = 1; next }
$1 == "F" { known[$2] = 1; next }
$1 == "I" {
  inc = $3
  if (substr(inc, 1, 2) == "<Q") { window[$2] = 1; next }
  included[++edgeCount] = $2 " " inc
}
END {
  # The file of src an include names, by either spelling, as the compiler finds it: "..." first
  # beside the including file ("../diagrams/X.h" in a result window is diagrams/X.h), then in src,
  # where <...> looks.
  for (e = 1; e <= edgeCount; ++e) {
    split(included[e], p, " ")
    inc = substr(p[2], 2)
    beside = substr(p[2], 1, 1) == "\"" ? resolve(dir(p[1]) inc) : ""
    edges[e] = p[1] " " (beside in known ? beside : resolve(inc))
  }
  for (f in known) if (folder(f) == "frame" || folder(f) == "common/gui") window[f] = 1
  # A file that includes a window header is a window too.
  do {
    changed = 0
    for (e = 1; e <= edgeCount; ++e) {
      split(edges[e], p, " ")
      if (!window[p[1]] && window[p[2]]) { window[p[1]] = 1; changed = 1 }
      # A header and its source file are one unit.
      base = p[1]; sub(/\.cpp$/, ".h", base)
      if (window[p[1]] && base != p[1] && (base in known) && !window[base]) { window[base] = 1; changed = 1 }
    }
  } while (changed)

  bad = 0
  for (e = 1; e <= edgeCount; ++e) {
    split(edges[e], p, " ")
    from = p[1]; to = p[2]
    if (!(to in known)) continue  # a file of the build folder or a test header
    if ((from " " to) in exception) continue
    a = node(from); b = node(to)
    if (!(a in rank)) { print src "/" from ": the folder " folder(from) " has no layer in scripts/check-layers.sh"; bad = 1; continue }
    if (!(b in rank)) continue
    if ((a ~ /^calculator/) != (b ~ /^calculator/) && b != "common" && b != "common/gui") {
      print src "/" from " includes " to ": the calculator and the main program share only common"; bad = 1; continue
    }
    if (rank[b] > rank[a]) {
      print src "/" from " includes " to ": " b " lies above " a; bad = 1; continue
    }
    if (a ~ /:windows$/ && b ~ /:windows$/ && a != b) {
      print src "/" from " includes " to ": a window of " folder(from) " includes a window of " folder(to) \
        "; drive it through a capability it provides (app_.Get<I>(), project/Capability.h)"
      bad = 1; continue
    }
    if (rank[b] == rank[a] && a != b && !((a " " b) in linked)) {
      linked[a " " b] = 1; out[a] = out[a] " " b
    }
    # Each subsystem folder as a whole, windows counted in: a node "folder/".
    fa = folder(from) "/"; fb = folder(to) "/"
    if ((folder(from) in subsystem) && (folder(to) in subsystem) && fa != fb && !((fa " " fb) in linked)) {
      linked[fa " " fb] = 1; out[fa] = out[fa] " " fb
    }
  }
  # Folders of one layer must not include each other in a circle.
  for (n in out) state[n] = 0
  for (n in out) if (state[n] == 0 && visit(n)) { bad = 1; break }
  exit bad
}
function visit(n,   list, k, count, m) {
  state[n] = 1; stack[++depth] = n
  count = split(out[n], list, " ")
  for (k = 1; k <= count; ++k) {
    m = list[k]
    if (state[m] == 1) { print "the folders include each other in a circle: " cycle(m) m; return 1 }
    if (state[m] == 0 && visit(m)) return 1
  }
  state[n] = 2; --depth
  return 0
}
function cycle(m,   k, text, on) {
  for (k = 1; k <= depth; ++k) { if (stack[k] == m) on = 1; if (on) text = text stack[k] " -> " }
  return text
}
'
echo "Layers in order."
