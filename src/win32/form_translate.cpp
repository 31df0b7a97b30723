// The convert command and the result boxes' colours.
#include <windows.h>
#include <commctrl.h>

#include "builtin/phrase_table.h"
#include "builtin/proper_names.h"
#include "builtin/variant_data.h"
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

TranslateOptions TMainForm::ConvertOptions() const {
  // The dictionary is looked at only when the option asks for it.
  return ConvertOptionsOf(settings_, &kVariantData,
                          settings_.FNameForms ? &ProperNames::BuiltIn() : nullptr,
                          &BuiltinPhraseTables());
}

void TMainForm::WarmUpFirstConvert() {
  services_->WarmUp(settings_.FNameForms, settings_.FReadingSource != ReadingSource::kBuiltin,
                    ControlText(Control(ControlId::edText1)),
                    ControlText(Control(ControlId::edText2)), ConvertOptions());
}

void TMainForm::btnTranslateClick() {
  ConvertBoxes();
  RosterRowReconverted();
  // Ready for the next name; a failed convert has thrown and leaves the focus where it was.
  FocusControl(ControlId::edText1);
}

void TMainForm::ConvertBoxes() {
  const bool hiragana = SendMessageW(Control(ControlId::rbHira), BM_GETCHECK, 0, 0) == BST_CHECKED;
  const bool random =
      SendMessageW(Control(ControlId::cbRandomHira), BM_GETCHECK, 0, 0) == BST_CHECKED;
  const TranslateOptions options = ConvertOptions();
  const std::u16string typed_family = ControlText(Control(ControlId::edText1));
  const std::u16string typed_given = ControlText(Control(ControlId::edText2));
  {
    ScopedFlag updating(FUpdating);  // cleared whatever way the command ends
    // Each part's reading is chosen knowing the whole name (a Chinese family name, say).
    services_->UseProperNames(settings_.FNameForms);
    services_->Readings().StartNames(*services_, settings_.FOwnReadings, typed_family, typed_given,
                                     options);
    // Each box's text is set before its colour: the change handlers ignore the command's own
    // writes, so the colour set afterwards stands.
    auto show_name = [&](ControlId input, TJISTranslate& record, ControlId kanji_box,
                         ControlId reading_box, NamePart part) {
      TranslateOptions name_options = options;
      name_options.OtherNamePart = part == NamePart::kFamily ? typed_given : typed_family;
      TranslateText(*services_, ControlText(Control(input)), true, hiragana, random, record, part,
                    name_options);
      ShowResult(Control(kanji_box), record.Text);
      SetFontColor(Control(kanji_box), TranslationColor(record));
      SetResultTip(Control(kanji_box), SubstitutionTip(record));
      ShowResult(Control(reading_box), record.Reading);
      SetFontColor(Control(reading_box), StateColor(record.ReadingHasUnmapped));
    };
    show_name(ControlId::edText1, FTranslate1, ControlId::edTranslated1, ControlId::edKata1,
              NamePart::kFamily);
    show_name(ControlId::edText2, FTranslate2, ControlId::edTranslated2, ControlId::edKata2,
              NamePart::kGiven);
    const std::u16string biography = TrimLineBreak(ControlText(Control(ControlId::edText3)));
    AnnounceLongConversion(biography.size());
    TranslateOptions biography_options = options;
    GiveOwnNames(biography_options, typed_family, FTranslate1.Text, typed_given, FTranslate2.Text);
    try {
      TranslateText(*services_, biography, false, hiragana, random, FTranslate3, NamePart::kUnknown,
                    biography_options);
    } catch (...) {
      ShowCaption();  // a long result still showing goes on; the announcement goes
      throw;
    }
    ShowBiographyResult();
  }
}

void TMainForm::ResetColor(HWND box) {
  if (!FUpdating) SetFontColor(box, clWindowText);
}

}  // namespace zuvikan
