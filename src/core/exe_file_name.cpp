// The file-name part of a process's executable path.
#include "core/exe_file_name.h"

namespace zuvikan {

std::string ExeFileName(const std::string& path, bool (*is_lead_byte)(unsigned char)) {
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(path[i]);
    if (is_lead_byte(byte) && i + 1 < path.size()) {
      ++i;  // its trail byte is part of the character, never a separator
    } else if (byte == '\\' || byte == ':') {
      start = i + 1;
    }
  }
  return path.substr(start);
}

}  // namespace zuvikan
