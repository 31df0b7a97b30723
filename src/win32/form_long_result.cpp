// The biography's result box, and a result too long to show at once: under Wine the memo's
// layout of 40,000 characters takes seconds (the conversion itself about 0.1 s), so the box is
// filled piece by piece, each piece a posted message, and the window repaints, moves and takes
// the player's keys in between.
#include <windows.h>

#include "core/main_form_layout.h"
#include "core/rescue_display.h"
#include "core/utf.h"
#include "win32/ZuvikanMain.h"
#include "win32/scoped_flag.h"
#include "win32/text_write.h"
#include "win32/wide.h"

namespace zuvikan {

void TMainForm::AnnounceLongConversion(size_t units) {
  if (!ShowsInPieces(units)) return;
  const int percent = result_pieces_ ? result_pieces_->Percent() : 0;
  SetWindowTextW(handle_, ToW(ConvertingCaption(percent, RestingCaption())).c_str());
}

void TMainForm::ShowBiographyResult() {
  HWND box = Control(ControlId::memTranslated3);
  // A new result replaces what is left of the last one.
  result_pieces_.reset();
  ++result_pieces_run_;
  if (ShowsInPieces(FTranslate3.Text.size())) {
    ShowResult(box, u"");
    result_pieces_.emplace(FTranslate3.Text);
    PostMessageW(handle_, kResultPieceMessage, result_pieces_run_, 0);
  } else {
    ShowResult(box, FTranslate3.Text);
  }
  ShowCaption();
  SetFontColor(box, TranslationColor(FTranslate3));
  SetResultTip(box, SubstitutionTip(FTranslate3));
}

void TMainForm::ShowNextResultPiece(WPARAM run) {
  if (!result_pieces_ || run != result_pieces_run_) return;
  HWND box = Control(ControlId::memTranslated3);
  {
    ScopedFlag updating(FUpdating);  // the command's own write, not the player's edit
    AppendTextDrawnOnce(box, ToW(result_pieces_->Next()));
  }
  if (result_pieces_->Done()) {
    result_pieces_.reset();
    LeaveAsWritten(box);
  } else {
    PostMessageW(handle_, kResultPieceMessage, run, 0);
  }
  ShowCaption();
}

void TMainForm::FinishResultPieces() {
  if (!result_pieces_) return;
  HWND box = Control(ControlId::memTranslated3);
  {
    ScopedFlag updating(FUpdating);
    AppendTextDrawnOnce(box, ToW(result_pieces_->Next(true)));
  }
  result_pieces_.reset();
  LeaveAsWritten(box);
  ShowCaption();
}

void TMainForm::SetCaption(const std::u16string& caption) {
  resting_caption_ = caption;
  ShowCaption();
}

std::u16string TMainForm::RestingCaption() const {
  return resting_caption_.empty() ? Utf8ToUtf16(kMainFormSpec.caption) : resting_caption_;
}

void TMainForm::ShowCaption() {
  const std::u16string caption =
      result_pieces_ ? ConvertingCaption(result_pieces_->Percent(), RestingCaption())
                     : RestingCaption();
  SetWindowTextW(handle_, ToW(caption).c_str());
}

}  // namespace zuvikan
