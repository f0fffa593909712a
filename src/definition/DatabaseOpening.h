#pragma once
// What the main window's database items ask of the project definition: the definition provides it.
namespace qv {

class DatabaseOpening {
 public:
  virtual ~DatabaseOpening() = default;
  // The windows of the project close, the database dialog asks for a database of the kind
  // (kDbZ06, kDbZ07), and its component selection opens.
  virtual void OpenDatabase(int kind) = 0;
};

}  // namespace qv
