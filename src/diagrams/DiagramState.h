#pragma once
// The diagram state that the project state carries; the diagram code gives these records their
// fields.

namespace qv {

struct SkalierungRec {};
struct SkalierungsTabelleRec {};

struct XYPunkt {
  double X = 0, Y = 0;
};

}  // namespace qv
