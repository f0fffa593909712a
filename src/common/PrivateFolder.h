#pragma once
// A folder of one running program alone, for the files it exchanges with the programs it starts:
// two copies of the program started from one folder must never read or replace each other's
// files. The folder is created exclusively (a fresh unpredictable name, open to its owner only)
// and removed with everything in it when the object goes.
#include <string>

namespace qv {

// Where such folders go: the user's runtime folder ($XDG_RUNTIME_DIR, a folder of this user that
// no one else may enter, emptied by the system when the user logs out) when there is one, else
// the system's folder for temporary files (where no one can rename or remove another's folder).
std::string UserRuntimeFolder();

class PrivateFolder {
 public:
  // Creates the folder in `parent`, its name starting with `prefix`. On failure path() is empty
  // and why() says why.
  PrivateFolder(const std::string& parent, const std::string& prefix);
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::string& path() const { return path_; }
  const std::string& why() const { return why_; }

  // Removes the folder with everything in it now, as the object's end would (an end that runs no
  // destructor). A later Usable() makes a new one.
  void Remove();

  // The folder, there to be used: when something removed it meanwhile (a cleaner of old temporary
  // folders), a new one is made in the same place. Empty (and why() says why) when none can be.
  const std::string& Usable();

 private:
  void Make();

  std::string parent_, prefix_;
  std::string path_;
  std::string why_;
};

}  // namespace qv
