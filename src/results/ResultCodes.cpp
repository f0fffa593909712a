#include "results/ResultCodes.h"

#include "calculation/SolverFiles.h"
#include "common/NumberText.h"
#include "exchange/SolverCodes.h"

#include <vector>

namespace qv {
namespace {

namespace stage2 = solverfiles::stage2;
using stage2::kPracticallyComplete;
constexpr ReturnCode kNoResultFile = runcode::kNoResult;
constexpr ReturnCode kUnreadableResult = runcode::kUnreadable;
constexpr double kKPracticallyRight = 1000;  // above: the reaction runs to the right
constexpr double kKPracticallyLeft = 0.001;  // below: it stays on the left

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (std::size_t k = 0; k < lines.size(); ++k) s += (k ? kCrLf : "") + lines[k];
  return s;
}

}  // namespace

bool IsStage2Error(ReturnCode code) { return IsNegative(code) || !stage2::HasValues(code); }

ResultLayout LayoutForCode(ReturnCode code) {
  if (code == kUnreadableResult || code == kNoResultFile) return ResultLayout::Closed;
  if (code == kPracticallyComplete) return ResultLayout::Guidance;
  if (IsNegative(code) || (code >= stage2::kNoComposition && code <= solverfiles::kLastError))
    return ResultLayout::Shortened;
  return ResultLayout::Full;
}

bool ShowsXiColumn(ReturnCode code, bool manualK) {
  return !manualK && !IsStage2Error(code) && code != stage2::kNoComposition && !stage2::IsConvergenceWarning(code);
}

Outcome Stage2Outcome(ReturnCode code, const Message& returned, bool solver2Failed) {
  if (code == stage2::kOk || code == kPracticallyComplete) return {};
  Message m = returned;
  if (IsNegative(code)) {
    const std::string number = std::to_string(CodeNumber(code));
    m.icon = MsgIcon::Critical;
    m.title = "Error occured (GLS2-" + number + ")";
    if (m.text.empty()) m.text = number;
    solver2Failed = true;
  }
  if (solver2Failed) {
    if (code == kUnreadableResult || code == kNoResultFile)
      m.text += kCrLf + kCrLf + "no output of results possible";
    else
      m.text += kCrLf + kCrLf + "The following information in the result window is a rough" + kCrLf +
                "guide only to judge the position of equilibrium.";
  }
  return {!solver2Failed, {m}};
}

std::string Guidance101Text(std::string_view firstKText) {
  std::size_t b = 0;
  while (b < firstKText.size() && firstKText[b] == ' ') ++b;
  const bool overflow = firstKText.substr(b).rfind("Overflow", 0) == 0;
  // The text the refresh wrote: a number, or the overflow text; anything else counts as K = 0.
  const double K = overflow ? kKPracticallyRight * 2 : ReadTypedNumber(firstKText).value;
  const std::string step1 =
      "     1) Change the option for the extent of reaction Xi to \"specificated ...\" in the left-hand window";
  const std::string step3 = "     3) Via the button \"Continue\" you will get the wanted equilibrium composition";
  if (K > kKPracticallyRight)
    return Join({"", "    Special case of a practically complete reaction (=>)",
                 "    The above value Xi is the maximum    extent of reaction.", "",
                 "   To calculate the composition of the equilibrium mixture follow these steps:", step1,
                 "     2) After pressing the input button fill in the value of the above Xi(max)", step3});
  if (K < kKPracticallyLeft)
    return Join({"", "    Equilibrium practically complete on the left side (<=)",
                 "    The above value Xi is the minimum    extent of reaction.", "",
                 "How to calculate the composition of the equilibrium mixture:", step1,
                 "     2) After pressing the input button type the value of the above minimum Xi-value", step3});
  return Join({"", step3});
}

}  // namespace qv
