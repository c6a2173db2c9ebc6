#pragma once
// A file written under a temporary name beside its target and renamed into
// place only when it is complete, so that a failed or cut-off export leaves
// neither a partial file nor a damaged earlier one.
#include <string>

namespace kiv::dbexchange {

class NewFile {
 public:
  // The temporary name ends in `suffix`, for libraries that insist on an
  // extension of their own. Throws ForeignError when the folder takes no file.
  NewFile(const std::string& target, const std::string& suffix);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  const std::string& path() const { return temporary_; }
  // Renames the finished file into place; throws ForeignError.
  void commit();

 private:
  std::string target_;
  std::string temporary_;
  bool committed_ = false;
};

}  // namespace kiv::dbexchange
