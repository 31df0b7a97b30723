// Look-ups in sectioned text through its sorted index of lines.
#include "builtin/sectioned_text.h"

#include <algorithm>

namespace zuvikan {
namespace {

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

std::string_view SectionedText::KeyOf(std::string_view line) {
  const size_t tab = line.find('\t');
  return tab == std::string_view::npos ? std::string_view() : line.substr(0, tab);
}

SectionedText::SectionedText(std::string text) : owned_(std::move(text)), text_(owned_) {
  struct Building {
    std::string name;
    uint32_t begin = 0, end = 0;
    std::vector<uint32_t> keyed;
    uint32_t longest = 0;
  };
  std::vector<Building> building;
  size_t start = 0;
  while (start < text_.size()) {
    size_t end = text_.find('\n', start);
    if (end == std::string_view::npos) end = text_.size();
    const std::string_view line = LineAt(static_cast<uint32_t>(start));
    const size_t next = std::min(end + 1, text_.size());
    if (!line.empty() && line[0] == '=') {
      building.push_back({std::string(line.substr(1)),
                          static_cast<uint32_t>(next),
                          static_cast<uint32_t>(next),
                          {},
                          0});
    } else if (!building.empty()) {
      Building& section = building.back();
      section.end = static_cast<uint32_t>(next);
      const std::string_view key = KeyOf(line);
      if (!key.empty() && line[0] != '#') {
        section.keyed.push_back(static_cast<uint32_t>(start));
        section.longest = std::max(section.longest, static_cast<uint32_t>(Utf16Length(key)));
      }
    }
    start = next;
  }
  for (Building& section : building) {
    std::stable_sort(section.keyed.begin(), section.keyed.end(), [this](uint32_t a, uint32_t b) {
      return KeyOf(LineAt(a)) < KeyOf(LineAt(b));
    });
    owned_names_.push_back(std::move(section.name));
    owned_keyed_.push_back(std::move(section.keyed));
  }
  for (size_t i = 0; i < building.size(); ++i) {
    sections_.push_back({owned_names_[i].c_str(), building[i].begin, building[i].end,
                         owned_keyed_[i].data(), static_cast<uint32_t>(owned_keyed_[i].size()),
                         building[i].longest});
  }
}

SectionedText::SectionedText(std::string_view text, const TextSection* sections, size_t count)
    : text_(text), sections_(sections, sections + count) {}

std::string_view SectionedText::LineAt(uint32_t offset) const {
  std::string_view line = text_.substr(offset);
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

const TextSection* SectionedText::Section(std::string_view name) const {
  for (const TextSection& section : sections_) {
    if (name == section.name) return &section;
  }
  return nullptr;
}

std::vector<std::string_view> SectionedText::Find(std::string_view section_name,
                                                  std::string_view key) const {
  std::vector<std::string_view> lines;
  const TextSection* section = Section(section_name);
  if (section == nullptr || key.empty()) return lines;
  const uint32_t* first = section->keyed;
  const uint32_t* last = section->keyed + section->keyed_count;
  const uint32_t* at = std::lower_bound(
      first, last, key,
      [this](uint32_t line, std::string_view k) { return KeyOf(LineAt(line)) < k; });
  for (; at != last && KeyOf(LineAt(*at)) == key; ++at) lines.push_back(LineAt(*at));
  return lines;
}

std::vector<std::string_view> SectionedText::Lines(std::string_view section_name) const {
  std::vector<std::string_view> lines;
  const TextSection* section = Section(section_name);
  if (section == nullptr) return lines;
  for (uint32_t start = section->begin; start < section->end;) {
    lines.push_back(LineAt(start));
    const size_t end = text_.find('\n', start);
    start = end == std::string_view::npos ? section->end : static_cast<uint32_t>(end + 1);
  }
  return lines;
}

size_t SectionedText::LongestKey(std::string_view section_name) const {
  const TextSection* section = Section(section_name);
  return section == nullptr ? 0 : section->longest_key;
}

}  // namespace zuvikan
