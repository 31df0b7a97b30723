// The convert command and the result boxes' colours.
#include "core/result_display.h"
#include "win32/ZuvikanMain.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

namespace {

// Clears FUpdating whatever way the command ends.
class UpdatingFlag {
 public:
  explicit UpdatingFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~UpdatingFlag() { flag_ = false; }
  UpdatingFlag(const UpdatingFlag&) = delete;
  UpdatingFlag& operator=(const UpdatingFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void TMainForm::btnTranslateClick() {
  const bool hiragana = SendMessageW(Control("rbHira"), BM_GETCHECK, 0, 0) == BST_CHECKED;
  const bool random = SendMessageW(Control("cbRandomHira"), BM_GETCHECK, 0, 0) == BST_CHECKED;
  {
    UpdatingFlag updating(FUpdating);
    // Each box's text is set before its colour: the change handlers ignore the command's own
    // writes, so the colour set afterwards stands.
    auto show_name = [&](const char* input, TJISTranslate& record, const char* kanji_box,
                         const char* reading_box, NamePart part) {
      TranslateText(*services_, ControlText(Control(input)), true, hiragana, random, record, part);
      SetControlText(Control(kanji_box), record.Text);
      SetFontColor(Control(kanji_box), StateColor(record.HasUnmapped));
      SetControlText(Control(reading_box), record.Reading);
      SetFontColor(Control(reading_box), StateColor(record.ReadingHasUnmapped));
    };
    show_name("edText1", FTranslate1, "edTranslated1", "edKata1", NamePart::kFamily);
    show_name("edText2", FTranslate2, "edTranslated2", "edKata2", NamePart::kGiven);
    TranslateText(*services_, TrimLineBreak(ControlText(Control("edText3"))), false, hiragana,
                  random, FTranslate3);
    SetControlText(Control("memTranslated3"), FTranslate3.Text);
    SetFontColor(Control("memTranslated3"), StateColor(FTranslate3.HasUnmapped));
  }
  SetFocus(Control("edText1"));
}

void TMainForm::ResetColor(HWND box) {
  if (!FUpdating) SetFontColor(box, clWindowText);
}

void TMainForm::edTranslated1Change() { ResetColor(Control("edTranslated1")); }
void TMainForm::edTranslated2Change() { ResetColor(Control("edTranslated2")); }
void TMainForm::edKata1Change() { ResetColor(Control("edKata1")); }
void TMainForm::edKata2Change() { ResetColor(Control("edKata2")); }
void TMainForm::memTranslated3Change() { ResetColor(Control("memTranslated3")); }

}  // namespace zuvikan
