#!/usr/bin/env bash
# Checks that no source file handles a code by a bare number: the codes the main program and the
# solvers share are compared by their names (exchange/SharedCodes.h), "st.PhaseChoice ==
# kPhaseLiquid", never "st.PhaseChoice == 2"; so are the solvers' return codes
# (exchange/SolverCodes.h) and the database core's codes of a record and a database file
# (dbcore/Records.h). A set of shared codes is asked by its predicate, "IncludesLiquid(phases)",
# never by the order of the codes' numbers, "phases > kPhaseVapour".
#
#   scripts/check-codes.sh [source folder]      (default: the project's src)
#
# A code is read from one of the fields named below, in the main program's spelling and in the
# solver files' spelling (their comments in exchange/SharedCodes.h name the main program's), or
# from a local that a file sets to one of them ("const int type = st.ReakTyp;" makes `type` a code
# in that file). Refused are
#   - a comparison of a code with a number: one of == != <= >= (any spacing) or < > between
#     blanks, the code on either side, the number decimal and optionally signed;
#   - a `case` with a number in a switch on a code;
#   - an order comparison (<= >= < >) of a code with a named code, the code on either side: the
#     codes' numbers follow no meaning, and a code added to its table would fall into whichever
#     set its number lands in (the return codes, `code`, excepted: their ranges are their classes);
#   - a return code made from a number, ReturnCodeOf(93) or ReturnCode{93}, but where a name is
#     given it: "constexpr ReturnCode kUnifacFileUnreadable{93};".
# A local is a code too where its type is a code type ("const PhaseChoiceCode phases = ...").
# `code` is the name the program gives a code it holds (a solver's return code, the code of a list
# item or of a table row); only its sign may be asked with a number, code < 0 or code >= 0: a
# negative return code is no code a solver defines, a negative key code no key that types.
# String and character literals and what follows // on a line are not looked at.
set -euo pipefail
[ $# -gt 0 ] || cd "$(dirname "$0")/.."  # the project's src, unless a folder is given
folder=${1:-src}
folder=${folder%/}

fields=(
  # The main program's project state.
  GEModel GEParUnit VapourModel MixingRule PhaseChoice PhaseStateEqu GMinProcedure ReakTyp StateDefinition
  RefSystem UlichOption HLV_Method ExergieTabelle
  # The solver files, their readers and the solvers.
  geModel geParUnit parameterUnit gasModel vapourModel mixingRule phaseChoice phaseState reakTyp reactionType
  stateDefinition gMinProcedure refSystem kSource ulichOption hlvMethod exergyTable
  # The database core: the kind of a database file and the state of aggregation of a record.
  DbKind dbKind dbKind_ Kind Phase
  # Any code held under that name, the solvers' return codes among them.
  code
)

# Files whose numbered codes wait for their names, each with the names to use. A file here is
# passed over; one that handles no code by a number any more is refused, so that its entry goes
# with the fix.
waiting=(
)

# Reads every file once, line by line, and looks at each when it is read whole. POSIX awk: a word
# boundary is spelled out as a character that cannot be part of a name.
read -r -d '' program <<'AWK' || true
function Matches(line, re) { return match(line, re) > 0 }
# The line with each sign test of `code` replaced by a word.
function WithoutSignTests(line,    re) {
  re = "(^|[^A-Za-z_0-9])code" index_ "[ \t]*(<|>=)[ \t]*0" end_
  while (match(line, re)) line = substr(line, 1, RSTART - 1) " sign " substr(line, RSTART + RLENGTH)
  re = start_ "0[ \t]*(>|<=)[ \t]*" path_ "code" end_
  while (match(line, re)) line = substr(line, 1, RSTART - 1) " sign " substr(line, RSTART + RLENGTH)
  return line
}
# The names of the locals the file sets to a code, each after a "|" ("" when none).
function CodeLocals(n,    i, re, found, name) {
  re = "(^|[^A-Za-z_0-9])(int|auto|short|long)[ \t]+&?[ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*=([^=;][^;]*)?" \
       "(^|[^A-Za-z_0-9])(" fields ")" index_ "[ \t]*;"
  found = ""
  for (i = 1; i <= n; i++) {
    if (!match(text[i], re)) continue
    name = substr(text[i], RSTART, RLENGTH)
    sub(/^[^A-Za-z_]*(int|auto|short|long)[ \t]+&?[ \t]*/, "", name)
    sub(/[^A-Za-z_0-9].*$/, "", name)
    found = found "|" name
  }
  return found
}
# The names of the locals the file declares of a code type (but a return code), each after a "|".
function TypedCodeLocals(n,    i, re, found, name) {
  re = "(^|[^A-Za-z_0-9])[A-Z][A-Za-z0-9]*Code[ \t]+&?[ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*="
  found = ""
  for (i = 1; i <= n; i++) {
    if (!match(text[i], re)) continue
    name = substr(text[i], RSTART, RLENGTH)
    if (name ~ /ReturnCode[ \t]/) continue
    sub(/^[^A-Za-z_]*[A-Z][A-Za-z0-9]*Code[ \t]+&?[ \t]*/, "", name)
    sub(/[^A-Za-z_0-9].*$/, "", name)
    found = found "|" name
  }
  return found
}
# Prints each line of the file read that compares a code with a number, asks a set of codes by
# their order, makes a return code of a number or holds a `case` with a number in a switch on a
# code, unless the file waits for names; the number of such lines.
function Look(    i, names, ordered, value, compared, orderCompared, switchOn, depth, top, body, opens, line, faults) {
  names = fields CodeLocals(count)
  ordered = orderedFields CodeLocals(count) TypedCodeLocals(count)
  value = "(^|[^A-Za-z_0-9])(" names ")" index_
  compared = value compare number end_ "|" start_ number compare path_ "(" names ")" index_ end_
  orderCompared = "(^|[^A-Za-z_0-9])(" ordered ")" index_ order named end_ "|" start_ named order path_ "(" ordered ")" \
                  index_ end_
  switchOn = "(^|[^A-Za-z_0-9])switch[ \t]*\\(([^{]*[^A-Za-z_0-9])?(" names ")" index_ end_
  depth = top = faults = 0
  for (i = 1; i <= count; i++) {
    line = text[i]
    if (Matches(WithoutSignTests(line), compared) || Matches(line, orderCompared) ||
        (Matches(line, returnCodeOfNumber) && !Matches(line, namedReturnCode)) ||
        (top > 0 && depth == body[top] && Matches(line, numberedCase))) {
      if (!(file in waits)) print folder "/" file ":" i ":" raw[i]
      faults++
    }
    opens = Matches(line, switchOn)
    if (opens) body[++top] = depth + 1
    depth += gsub(/\{/, "", line) - gsub(/\}/, "", line)
    while (top > 0 && depth < body[top] && !(opens && depth == body[top] - 1)) top--
  }
  return faults
}
function LookAtFileRead() {
  if (file == "") return
  if (Look() == 0 && file in waits)
    print folder "/" file ": handles no code by a number: take it out of the files waiting for names"
}
BEGIN {
  index_ = "(\\[[^]]*\\]|\\(\\))?"
  end_ = "([^A-Za-z_0-9.]|$)"
  start_ = "(^|[^A-Za-z_0-9.])"
  path_ = "([A-Za-z_][A-Za-z_0-9]*(\\(\\)|\\[[^]]*\\])?(\\.|->))*"
  number = "-?[0-9][0-9.]*"
  compare = "([ \t]*(==|!=|<=|>=)[ \t]*|[ \t]+(<|>)[ \t]+)"
  numberedCase = "^[ \t]*case[ \t]+-?[0-9]"
  order = "([ \t]*(<=|>=)[ \t]*|[ \t]+(<|>)[ \t]+)"
  named = "([A-Za-z_][A-Za-z0-9_]*::)*k[A-Z][A-Za-z0-9_]*"
  returnCodeOfNumber = "(^|[^A-Za-z_0-9])(ReturnCodeOf[ \t]*\\(|ReturnCode[ \t]*[({]|static_cast<[ \t]*ReturnCode[ \t]*>[ \t]*\\()[ \t]*[-+]?[0-9]"
  namedReturnCode = "^[ \t]*(inline[ \t]+)?constexpr[ \t]+ReturnCode[ \t]+k[A-Za-z0-9_]*[ \t]*\\{[ \t]*-?[0-9]+[ \t]*\\}[ \t]*;"
  n = split(waiting, w, " ")
  for (i = 1; i <= n; i++) waits[w[i]] = 1
  file = ""
}
FNR == 1 {
  LookAtFileRead()
  file = substr(FILENAME, length(folder) + 2)
  count = 0
}
{
  raw[++count] = $0
  line = $0
  gsub(/'([^'\\]|\\.)'/, "' '", line)
  gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
  sub(/\/\/.*/, "", line)
  text[count] = line
}
END { LookAtFileRead() }
AWK

# The fields whose codes are asked by their order nowhere: every one but the return codes.
ordered=()
for field in "${fields[@]}"; do [ "$field" = code ] || ordered+=("$field"); done

found=$(find "$folder" -name '*.h' -o -name '*.cpp' | sort | tr '\n' '\0' |
  xargs -0 awk -v folder="$folder" -v fields="$(IFS='|'; echo "${fields[*]}")" \
    -v orderedFields="$(IFS='|'; echo "${ordered[*]}")" -v waiting="${waiting[*]}" "$program")
if [ -n "$found" ]; then
  echo "$found"
  echo "A code is handled by a bare number, or a set of codes by their order, above: name it"
  echo "(exchange/SharedCodes.h, exchange/SolverCodes.h, project/Codes.h, dbcore/Records.h) and compare it"
  echo "by its name, or ask the set by its predicate beside the codes."
  exit 1
fi
echo "Shared codes by name."
