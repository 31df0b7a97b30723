// The files a roster reads and writes (the roster, its progress, the export), behind one small
// interface: the program passes the system's, tests a fake that fails at the n-th call.
#pragma once

#include <string>

namespace zuvikan {

class RosterFileAccess {
 public:
  virtual ~RosterFileAccess() = default;
  // The whole file; raises the player's message naming the file when it cannot be read.
  virtual std::string Read(const std::u16string& path) = 0;
  // True with the bytes when the file exists and was read; false when there is none. Raises the
  // player's message when it exists but cannot be read.
  virtual bool ReadOptional(const std::u16string& path, std::string& bytes) = 0;
  virtual bool Exists(const std::u16string& path) = 0;
  // Replaces the file whole, a failed write keeping the old one: empty when written, else the
  // player's reason, ending in one full stop.
  virtual std::u16string Replace(const std::u16string& path, const std::string& bytes) = 0;
};

}  // namespace zuvikan
