// Text data in "=section" blocks, looked up in place by each line's first field: the lines stay
// where they are and an index of line offsets sorted by key points into them, so nothing is
// parsed before a look-up. Data built into the program gets its index from the build
// (tools/embed_sections.py); a text given at run time is indexed when it is given. A section's
// name is used once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuvikan {

// One section of the text: its lines lie in [begin, end); `keyed` lists the offsets of the
// lines that have a key (a first field before a tab, the line neither empty nor a "#"
// comment), sorted by key bytes and, for one key, in text order.
struct TextSection {
  const char* name;
  uint32_t begin, end;
  const uint32_t* keyed;
  uint32_t keyed_count;
  uint32_t longest_key;  // in UTF-16 units
};

class SectionedText {
 public:
  // Indexes `text` now.
  explicit SectionedText(std::string text);
  // Data built into the program and the build's index of it; both outlive the object.
  SectionedText(std::string_view text, const TextSection* sections, size_t count);
  // The index points into the text the object holds.
  SectionedText(const SectionedText&) = delete;
  SectionedText& operator=(const SectionedText&) = delete;

  // The lines of `section` whose key is `key`, in text order; each without its line break.
  std::vector<std::string_view> Find(std::string_view section, std::string_view key) const;
  // Every line of `section` in text order, comments and empty lines too.
  std::vector<std::string_view> Lines(std::string_view section) const;
  // The longest key of `section` in UTF-16 units; 0 for a missing section.
  size_t LongestKey(std::string_view section) const;

  std::string_view text() const { return text_; }
  const std::vector<TextSection>& sections() const { return sections_; }
  // The key of a line: its text before the first tab, empty when it has none.
  static std::string_view KeyOf(std::string_view line);

 private:
  const TextSection* Section(std::string_view name) const;
  std::string_view LineAt(uint32_t offset) const;

  std::string owned_;
  std::string_view text_;
  std::vector<TextSection> sections_;
  // For a text indexed at run time: the section names and key offsets the sections point into.
  std::vector<std::string> owned_names_;
  std::vector<std::vector<uint32_t>> owned_keyed_;
};

}  // namespace zuvikan
