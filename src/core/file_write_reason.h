// Why a file the tool writes (settings, progress, export) was not written, as the player reads it.
#pragma once

#include <string>

namespace zuvikan {

// For a read-only file, that it is read-only and how to clear that; otherwise the system's text.
// Ends in one full stop, whatever the system's text ended in.
std::u16string FileWriteReason(bool read_only, const std::u16string& system_text);

}  // namespace zuvikan
