#!/usr/bin/env bash
# Checks the source checks themselves (scripts/check-layers.sh, scripts/check-codes.sh) on small
# trees: `clean` passes both; every other folder here holds the files that, laid over the clean
# tree, make one fault, which the check must refuse, naming the files at fault and no other.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scripts=$(cd "$here/../../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# <case> <check> <expected status> [<text the report must hold>...]
expect() {
  local case=$1 check=$2 status=$3
  shift 3
  rm -rf "${work:?}/tree"
  cp -r "$here/clean" "$work/tree"
  [ "$case" = clean ] || cp -r "$here/$case/." "$work/tree"
  local out got=0
  out=$(cd "$work/tree" && "$scripts/$check" src 2>&1) || got=$?
  local problem=""
  [ "$got" = "$status" ] || problem="exit status $got, expected $status"
  for text in "$@"; do
    grep -qF -- "$text" <<<"$out" || problem="${problem:+$problem; }no \"$text\""
  done
  # A refused tree names only the files at fault.
  if [ "$status" != 0 ]; then
    local named
    named=$( (grep -oE '^src/[^ :]+' <<<"$out" || true) | sort -u | tr '\n' ' ')
    local wanted
    wanted=$(for text in "$@"; do grep -oE '^src/[^ :]+' <<<"$text" || true; done | sort -u | tr '\n' ' ')
    [ "$named" = "$wanted" ] || problem="${problem:+$problem; }names \"$named\", expected \"$wanted\""
  fi
  if [ -n "$problem" ]; then
    echo "FAILED $check on $case: $problem"
    while IFS= read -r line; do echo "    $line"; done <<<"$out"
    failures=$((failures + 1))
  else
    echo "ok     $check on $case"
  fi
}

expect clean check-layers.sh 0 "Layers in order."
expect clean check-codes.sh 0 "Shared codes by name."
expect upward-include check-layers.sh 1 "src/common/Text.h includes project/State.h: project lies above common"
expect upward-include check-codes.sh 0
expect window-include check-layers.sh 1 \
  "src/definition/ModelWindow.cpp includes results/ResultWindow.h: a window of definition includes a window of results"
expect window-include check-codes.sh 0
expect angle-include check-layers.sh 1 \
  "src/definition/ModelWindow.cpp includes results/ResultWindow.h: a window of definition includes a window of results"
expect angle-include check-codes.sh 0
expect relative-include check-layers.sh 1 \
  "src/common/Text.h includes project/State.h: project lies above common" \
  "src/definition/ModelWindow.cpp includes results/ResultWindow.h: a window of definition includes a window of results"
expect relative-include check-codes.sh 0
expect bare-code check-layers.sh 0
expect bare-code check-codes.sh 1 \
  "src/project/Phases.cpp:3:bool Split(const ProjectState& st) { return st.PhaseChoice >= 3; }" \
  "src/solver/Stage.cpp:7:bool Gas(const Task& task) { return task.phaseChoice != 2; }" \
  "src/solver/Stage.cpp:8:bool Flame(const Task* task) { return 5 == task->reactionType; }" \
  "src/solver/Stage.cpp:9:bool Real(const Task& t) { return t.gasModel > 0; }" \
  "src/solver/Heat.cpp:6:bool ChosenTemperature(const Task& task) { return task.ulichOption == 4; }" \
  "src/dbcore/Channel.cpp:7:bool Z07(const Channel& channel) { return channel.Kind() == 7; }" \
  "src/dbcore/Channel.cpp:8:bool Liquid(const KompRec& k) { return k.Phase == 3 || 4 == k.Phase; }" \
  "src/dbcore/Channel.cpp:9:bool Open(const Channel* c) { return c->dbKind_ != 0; }"
expect case-number check-layers.sh 0
expect case-number check-codes.sh 1 'src/solver/Models.cpp:9:    case 4: return "Soave-Redlich-Kwong";'
expect code-local check-layers.sh 0
expect code-local check-codes.sh 1 "src/calculation/Start.cpp:5:  return phases >= kPhaseVapourLiquid || 3 == phases;"
expect return-code check-layers.sh 0
expect return-code check-codes.sh 1 \
  "src/results/Codes.cpp:6:bool Converged(int code) { return code < 162 || code > 165; }" \
  "src/results/Codes.cpp:7:bool Composition(const Run& run) { return run.code != 1; }" \
  "src/results/Codes.cpp:8:bool NoneOrError(int code) { return code <= 0; }" \
  "src/results/Codes.cpp:11:    case 101: return \"warning\";"
expect code-order check-layers.sh 0
expect code-order check-codes.sh 1 \
  "src/results/List.cpp:3:bool Liquid(const ProjectState& st) { return st.PhaseChoice > kPhaseVapour; }" \
  "src/results/List.cpp:4:bool Gas(const ProjectState& st) { return kPhaseLiquid >= st.PhaseChoice; }" \
  "src/results/List.cpp:7:  return phases >= kPhaseVapourLiquid;"
expect return-code-number check-layers.sh 0
expect return-code-number check-codes.sh 1 \
  "src/calculation/Run.cpp:3:bool UnifacUnreadable(ReturnCode rc) { return rc == ReturnCodeOf(93); }" \
  "src/calculation/Run.cpp:4:ReturnCode Fine() { return ReturnCode{0}; }" \
  "src/calculation/Run.cpp:5:ReturnCode Warned() { return static_cast<ReturnCode>(110); }"

if [ "$failures" -gt 0 ]; then
  echo "$failures of the source checks' own cases failed."
  exit 1
fi
echo "The source checks pass their own cases."
