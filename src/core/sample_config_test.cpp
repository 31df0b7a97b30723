// The sample configuration of the release, as the build writes it in code page 936: loading it
// changes nothing but the preset names and the one opt-in it recommends, and it names every key.
#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "builtin/builtin_text_services.h"
#include "builtin/name_lookup.h"
#include "builtin/name_reader.h"
#include "builtin/phrase_table.h"
#include "builtin/proper_name_readings.h"
#include "builtin/proper_names.h"
#include "builtin/variant_data.h"
#include "core/config_bytes_reader.h"
#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/jis_translate.h"
#include "core/reading_step.h"
#include "core/roster_export.h"
#include "core/roster_reader.h"
#include "core/roster_view_cache.h"
#include "core/utf.h"

namespace zuvikan {
namespace {

// Code page 936 widened as a Chinese Windows does it; glibc's iconv holds the table.
std::u16string WidenCp936(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-16LE", "CP936");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP936 in iconv");
  std::string in = bytes;
  std::string out(in.size() * 2 + 2, '\0');
  char* in_at = &in[0];
  char* out_at = &out[0];
  size_t in_left = in.size(), out_left = out.size();
  const size_t status = iconv(cd, &in_at, &in_left, &out_at, &out_left);
  iconv_close(cd);
  if (status == static_cast<size_t>(-1)) throw std::runtime_error("not code page 936 text");
  std::u16string text;
  for (size_t i = 0; i + 1 < out.size() - out_left; i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(out[i]) |
                                         (static_cast<unsigned char>(out[i + 1]) << 8)));
  }
  return text;
}

std::string FileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string SampleBytes() { return FileBytes(ZUVIKAN_SAMPLE_CONFIG); }

class SampleConfigTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildHotKeyNames(); }
  static void TearDownTestSuite() { FreeHotKeyNames(); }
};

TEST_F(SampleConfigTest, LoadingTheSampleGivesTheDefaultsItsPresetsAndTheRecommendedRescue) {
  const std::string bytes = SampleBytes();
  ASSERT_FALSE(bytes.empty()) << ZUVIKAN_SAMPLE_CONFIG;
  EXPECT_EQ(DetectConfigEncoding(bytes, WidenCp936),
            ConfigEncoding::kAnsi);  // as the release writes it
  FormSettings loaded;
  try {
    ReadConfigFile(bytes, u"ZuvikanConf.txt", loaded, WidenCp936);
  } catch (const AppError& error) {
    FAIL() << "the sample raises: " << error.what();
  }
  const FormSettings defaults;
  for (int slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(loaded.HotKey(slot).Modifiers, defaults.HotKey(slot).Modifiers);
    EXPECT_EQ(loaded.HotKey(slot).VirtualKey, defaults.HotKey(slot).VirtualKey);
  }
  EXPECT_EQ(loaded.FDefaultHira, defaults.FDefaultHira);
  EXPECT_EQ(loaded.FDefaultRandom, defaults.FDefaultRandom);
  EXPECT_EQ(loaded.FSwitchKeyName, defaults.FSwitchKeyName);
  EXPECT_EQ(loaded.FTargetExe, defaults.FTargetExe);
  EXPECT_EQ(loaded.FTargetWindowClass, defaults.FTargetWindowClass);
  EXPECT_EQ(loaded.FTargetWindowText, defaults.FTargetWindowText);
  EXPECT_EQ(loaded.FReadingSource, defaults.FReadingSource);
  EXPECT_TRUE(loaded.FOwnReadings.empty());
  // The opt-ins the sample recommends, and says so.
  EXPECT_FALSE(defaults.FVariantRescue);
  EXPECT_TRUE(loaded.FVariantRescue);
  EXPECT_FALSE(defaults.FNameForms);
  EXPECT_TRUE(loaded.FNameForms);
  EXPECT_FALSE(defaults.FJapaneseForms);
  EXPECT_TRUE(loaded.FJapaneseForms);
  EXPECT_FALSE(defaults.FPhrases);
  EXPECT_TRUE(loaded.FPhrases);
  EXPECT_TRUE(loaded.FOwnWords.empty());
  EXPECT_EQ(loaded.FCharset, defaults.FCharset);
  EXPECT_TRUE(loaded.FRoster.empty());
  EXPECT_EQ(loaded.FTypingMessages, defaults.FTypingMessages);
  EXPECT_EQ(loaded.FGameNotice, defaults.FGameNotice);
  for (auto key : {&FormSettings::FRosterNext, &FormSettings::FRosterPrev}) {
    EXPECT_EQ((loaded.*key).Modifiers, (defaults.*key).Modifiers);
    EXPECT_EQ((loaded.*key).VirtualKey, (defaults.*key).VirtualKey);
  }
  // The one thing the sample adds: the example preset names, read right through code page 936.
  // They fill edText1, the family name, so they are family names.
  const std::vector<std::u16string> presets = {u"织田", u"丰臣", u"德川", u"武田", u"上杉"};
  EXPECT_EQ(loaded.PresetNames, presets);
  // Converted as edText1 converts them, each is a family name of the built-in name dictionary.
  for (const std::u16string& name : loaded.PresetNames) {
    BuiltinTextServices services;
    TJISTranslate record;
    TranslateText(services, name, false, true, false, record, NamePart::kFamily);
    const auto candidates = NameReader::BuiltIn().Candidates(record.Text, NamePart::kFamily);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates[0].origin, ReadingOrigin::kNameDictionary) << Utf16ToUtf8(name);
  }
}

// The natively missing input method: the automatic choice reads with the name reader.
// The example roster beside the exe, converted under the sample configuration as the roster
// list converts it, shows no "?": its first two rows once did, on a new player's first look.
TEST_F(SampleConfigTest, TheExampleRosterConvertsCleanUnderTheSample) {
  FormSettings settings;
  ReadConfigFile(SampleBytes(), u"ZuvikanConf.txt", settings, WidenCp936);
  const RosterParse parse = ParseRoster(FileBytes(ZUVIKAN_SAMPLE_ROSTER), nullptr);
  ASSERT_EQ(parse.problem, RosterProblem::kNone);
  ASSERT_FALSE(parse.rows.empty());
  const BuiltinVariantData variants;
  NoInputMethod no_input_method;
  BuiltInNameLookup reader;
  ProperNameLookup proper(ProperNames::BuiltIn(), reader);
  BuiltinTextServices services;
  const RowConverter converter{
      services, {no_input_method, reader, &proper}, [](const AppError& e) { return e.wide(); }};
  const GeneralSettings general =
      GeneralSettingsOf(settings, settings.FDefaultHira, settings.FDefaultRandom, &variants,
                        &ProperNames::BuiltIn(), &BuiltinPhraseTables());
  for (const RosterRow& row : parse.rows) {
    SCOPED_TRACE(Utf16ToUtf8(row.family + row.given));
    const RosterExportRow view = ConvertRosterRow(converter, row, general);
    for (const std::u16string* result :
         {&view.kanji1, &view.kanji2, &view.reading1, &view.reading2, &view.biography}) {
      EXPECT_FALSE(HasUnmappedChar(*result)) << Utf16ToUtf8(*result);
      EXPECT_FALSE(result->empty());
    }
    EXPECT_NE(view.state, RosterRowState::kUnmapped);
    EXPECT_TRUE(view.note.empty()) << Utf16ToUtf8(view.note);
  }
  // The names and the biography write a general's name in the same forms: 関羽 in both, not
  // 関羽 in the names and 關羽 in his own biography; with phrases, 龍造寺 where the Japanese
  // forms alone would write 竜造寺 in the biography, and its phrases (皇后, not 皇後).
  const struct {
    const char16_t* family;
    const char16_t* given;
    const char16_t* biography;
    const char* names;
    const char* converted;
  } generals[] = {
      {u"关", u"羽", u"关羽字云长", "関羽", "関羽字雲長"},
      {u"龙造寺", u"隆信", u"龙造寺隆信称肥前之熊，龙造寺氏之皇后", "龍造寺隆信",
       "龍造寺隆信称肥前之熊，龍造寺氏之皇后"},
  };
  GeneralSettings not_random = general;
  not_random.random = false;
  for (const auto& named : generals) {
    RosterRow row;
    row.family = named.family;
    row.given = named.given;
    row.biography = named.biography;
    const RosterExportRow view = ConvertRosterRow(converter, row, not_random);
    EXPECT_EQ(Utf16ToUtf8(view.kanji1 + view.kanji2), named.names);
    EXPECT_EQ(Utf16ToUtf8(view.biography), named.converted);
  }
}

TEST_F(SampleConfigTest, EveryKeyHasItsLineAndEveryOtherLineIsAComment) {
  const std::set<std::string> keys = {"hotkey1",
                                      "hotkey2",
                                      "hotkey3",
                                      "hotkey4",
                                      "hotkey5",
                                      "hotkey_switch",
                                      "default_hira",
                                      "default_random",
                                      "reading_source",
                                      "target_exe",
                                      "target_window_class",
                                      "target_window_text",
                                      "variant_rescue",
                                      "japanese_forms",
                                      "name_forms",
                                      "phrases",
                                      "word",
                                      "charset",
                                      "kanji1",
                                      "reading",
                                      "roster",
                                      "roster_next",
                                      "roster_prev",
                                      "typing_messages",
                                      "game_notice"};
  std::set<std::string> seen;
  int examples = 0;
  for (const std::string& raw : SplitConfigLines(SampleBytes())) {
    const std::string line = TrimControl(raw);
    if (!line.empty() && line[0] == '#') {
      // An example written as a comment must work once the player removes the "#".
      const std::string example = line.substr(1);
      const std::string key = example.substr(0, example.find('='));
      if (keys.count(key) && example.find('=') != std::string::npos) {
        FormSettings settings;
        EXPECT_NO_THROW(ConfigReader(settings, WidenCp936).ApplyConfigLine(example)) << line;
        ++examples;
      }
      continue;
    }
    if (line.empty()) continue;
    const std::string key = line.substr(0, line.find('='));
    EXPECT_TRUE(keys.count(key)) << "neither a comment nor a known key: " << line;
    EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
  }
  // "reading", "word" and "roster" have no default: the sample shows them as examples only.
  std::set<std::string> with_defaults = keys;
  with_defaults.erase("reading");
  with_defaults.erase("word");
  with_defaults.erase("roster");
  EXPECT_EQ(seen, with_defaults);
  EXPECT_GE(examples, 3);
}

}  // namespace
}  // namespace zuvikan
