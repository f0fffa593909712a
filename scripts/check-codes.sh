#!/usr/bin/env bash
# Checks that no source file compares a field holding a shared code with a bare number: the codes
# the main program and the solvers share are compared by their names (exchange/SharedCodes.h),
# "st.PhaseChoice == kPhaseLiquid", never "st.PhaseChoice == 2"; so are the database core's codes
# of a record and a database file (dbcore/Records.h).
#
#   scripts/check-codes.sh [source folder]      (default: the project's src)
#
# The fields are named below, in the main program's spelling and in the solver files' spelling
# (their comments in exchange/SharedCodes.h name the main program's). A comparison is one of
# == != <= >= (any spacing) or < > between blanks, with the field on either side, the number
# optionally signed; what follows // on a line is a comment and not looked at.
set -euo pipefail
[ $# -gt 0 ] || cd "$(dirname "$0")/.."  # the project's src, unless a folder is given
folder=${1:-src}

fields=(
  # The main program's project state.
  GEModel GEParUnit VapourModel MixingRule PhaseChoice PhaseStateEqu GMinProcedure ReakTyp StateDefinition
  RefSystem UlichOption
  # The solver files, their readers and the solvers.
  geModel geParUnit parameterUnit gasModel vapourModel mixingRule phaseChoice phaseState reakTyp reactionType
  stateDefinition gMinProcedure refSystem kSource ulichOption
  # The database core: the kind of a database file and the state of aggregation of a record.
  DbKind dbKind dbKind_ Kind Phase
)
field="($(IFS='|'; echo "${fields[*]}"))"
# A field as it is read: a member or a variable, perhaps indexed or called.
value="\\b${field}\\b(\\[[^]]*\\]|\\(\\))?"
number="-?[0-9][0-9.]*"
compare="([[:space:]]*(==|!=|<=|>=)[[:space:]]*|[[:space:]]+(<|>)[[:space:]]+)"

found=$(find "$folder" -name '*.h' -o -name '*.cpp' | sort | while read -r f; do
  sed 's#//.*##' "$f" |
    grep -nE "${value}${compare}${number}|(^|[^A-Za-z_0-9.])${number}${compare}([A-Za-z_][A-Za-z_0-9]*(\\.|->))*${value}" |
    sed "s#^#$f:#" || true
done)
if [ -n "$found" ]; then
  echo "$found"
  echo "A shared code is compared with a bare number above: compare it by its name (exchange/SharedCodes.h)."
  exit 1
fi
echo "Shared codes by name."
