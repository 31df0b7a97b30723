// The roster's files on disk: reading the roster and its progress (written by WriteFileSafely),
// and the code page their unmarked text is in.
#pragma once

#include <string>

namespace zuvikan {

// The whole file; raises the player's message naming the file when it cannot be read.
std::string ReadRosterBytes(const std::u16string& path);
// True with the bytes when the file exists and was read; false when there is none. Raises the
// player's message when it exists but cannot be read.
bool ReadOptionalBytes(const std::u16string& path, std::string& bytes);
// Code page 936 to UTF-16, strictly: false where a byte sequence is not valid there.
bool DecodeCp936(const std::string& bytes, std::u16string& text);

}  // namespace zuvikan
