// The roster's files on this system: the roster read capped, its progress and export replaced
// through the safe writer.
#pragma once

#include "core/roster_file_access.h"

namespace zuvikan {

class Win32RosterFileAccess : public RosterFileAccess {
 public:
  std::string Read(const std::u16string& path) override;
  bool ReadOptional(const std::u16string& path, std::string& bytes) override;
  bool Exists(const std::u16string& path) override;
  std::u16string Replace(const std::u16string& path, const std::string& bytes) override;
};

}  // namespace zuvikan
