#pragma once
// The literature files of constant k(ij) values, KIJ_RKS.DAT (Soave-Redlich-Kwong) and
// KIJ_PR.DAT (Peng-Robinson): entries of two lines, the first with the CAS numbers of the two
// substances (either order), the second with k(ij); further text on either line is ignored.
#include "project/ProjectState.h"

#include <string>
#include <string_view>

namespace qv {

struct KijSearch {
  enum class Status { Found, NotFound, Error } status = Status::NotFound;
  double k = 0;
  std::string error;  // why the file could not be read
};

// File name of the literature file of a vapour model (4 or 5); "" for any other model.
std::string KijFileName(VapourModelCode vapourModel);

// Looks up the pair (casI, casJ) in the text of a literature file. The file is read entry by
// entry (two lines each), so a line that lacks its trailing text cannot shift later entries.
// Blank lines between and inside entries are passed over; a file that ends inside an entry before
// the pair is found is an error, and so is a k(ij) of the pair that is no number with a decimal
// point (a decimal comma, text): the error names its line.
KijSearch FindKijInText(std::string_view bytes, const std::string& casI, const std::string& casJ);

// The same on the literature file in the program folder.
KijSearch FindKij(const ProjectState& st, const std::string& fileName, const std::string& casI,
                  const std::string& casJ);

}  // namespace qv
