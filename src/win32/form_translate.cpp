// The convert command and the result boxes' colours.
#include <windows.h>
#include <commctrl.h>

#include "builtin/phrase_table.h"
#include "builtin/proper_names.h"
#include "builtin/variant_data.h"
#include "core/convert_general.h"
#include "core/rescue_display.h"
#include "core/result_display.h"
#include "win32/ZuvikanMain.h"
#include "win32/scoped_flag.h"
#include "win32/text_write.h"
#include "win32/wide.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

namespace {

const BuiltinVariantData kVariantData;

}  // namespace

void TMainForm::SetResultTip(HWND box, const std::u16string& tip) {
  if (!result_tips_) {
    if (tip.empty()) return;
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    result_tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   handle_, nullptr, nullptr, nullptr);
    if (!result_tips_) return;  // a box without its tooltip still shows its colour
    // A width makes the tip break at its line ends: one line for each phrase choice.
    SendMessageW(result_tips_, TTM_SETMAXTIPWIDTH, 0, 600);
  }
  std::wstring text = ToW(tip);
  TOOLINFOW tool = {};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = handle_;
  tool.uId = reinterpret_cast<UINT_PTR>(box);
  tool.lpszText = text.data();
  // The box's tool is made anew for each text; a box without substitutions has none.
  SendMessageW(result_tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!text.empty()) SendMessageW(result_tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

GeneralSettings TMainForm::ConvertSettings() const {
  return GeneralSettingsOf(
      settings_, SendMessageW(Control(ControlId::rbHira), BM_GETCHECK, 0, 0) == BST_CHECKED,
      SendMessageW(Control(ControlId::cbRandomHira), BM_GETCHECK, 0, 0) == BST_CHECKED,
      &kVariantData, &ProperNames::BuiltIn(), &BuiltinPhraseTables());
}

void TMainForm::WarmUpFirstConvert() {
  services_->WarmUp(ControlText(Control(ControlId::edText1)),
                    ControlText(Control(ControlId::edText2)), ConvertSettings());
}

void TMainForm::btnTranslateClick() {
  RosterRow general;
  general.family = ControlText(Control(ControlId::edText1));
  general.given = ControlText(Control(ControlId::edText2));
  general.biography = ControlText(Control(ControlId::edText3));
  ConvertBoxes(general);
  RosterRowReconverted();
  // Ready for the next name; a failed convert has thrown and leaves the focus where it was.
  FocusControl(ControlId::edText1);
}

const ConvertedGeneral& TMainForm::ConvertBoxes(const RosterRow& general) {
  const GeneralSettings settings = ConvertSettings();
  AnnounceLongConversion(TrimLineBreak(general.biography).size());
  FConverted =
      ConvertGeneral(*services_, services_->Readers(settings.proper_names), general, settings);
  {
    ScopedFlag updating(FUpdating);  // cleared whatever way the command ends
    // Each box's text is set before its colour: the change handlers ignore the command's own
    // writes, so the colour set afterwards stands. A failure leaves the boxes after it as they
    // were.
    auto show_name = [&](const TJISTranslate& record, ControlId kanji_box, ControlId reading_box) {
      ShowResult(Control(kanji_box), record.Text);
      SetFontColor(Control(kanji_box), TranslationColor(record));
      SetResultTip(Control(kanji_box), SubstitutionTip(record));
      ShowResult(Control(reading_box), record.Reading);
      SetFontColor(Control(reading_box), StateColor(record.ReadingHasUnmapped));
    };
    if (FConverted.done >= 1) {
      show_name(FConverted.family, ControlId::edTranslated1, ControlId::edKata1);
    }
    if (FConverted.done >= 2) {
      show_name(FConverted.given, ControlId::edTranslated2, ControlId::edKata2);
    }
    if (FConverted.done >= 3) {
      ShowBiographyResult();
    } else {
      ShowCaption();  // a long result still showing goes on; the announcement goes
    }
  }
  if (FConverted.error) throw *FConverted.error;
  return FConverted;
}

void TMainForm::ResetColor(HWND box) {
  if (!FUpdating) SetFontColor(box, clWindowText);
}

}  // namespace zuvikan
