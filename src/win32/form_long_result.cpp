// The biography's result box, and a result too long to show at once: under Wine the memo's
// layout of 40,000 characters takes seconds (the conversion itself about 0.1 s), so the box is
// filled piece by piece on a timer, and the window repaints, moves and takes the player's keys
// and clicks in between.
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
  if (ShowsInPieces(FConverted.biography.Text.size())) {
    ShowResult(box, u"");
    result_pieces_.emplace(FConverted.biography.Text);
    SetTimer(handle_, kResultPieceTimer, USER_TIMER_MINIMUM, nullptr);
  } else {
    KillTimer(handle_, kResultPieceTimer);
    ShowResult(box, FConverted.biography.Text);
  }
  ShowCaption();
  SetFontColor(box, TranslationColor(FConverted.biography));
  SetResultTip(box, SubstitutionTip(FConverted.biography));
}

bool TMainForm::AppendResultPiece(bool rest) {
  {
    ScopedFlag updating(FUpdating);  // the command's own write, not the player's edit
    AppendTextDrawnOnce(Control(ControlId::memTranslated3), ToW(result_pieces_->Next(rest)));
  }
  if (!result_pieces_->Done()) return false;
  KillTimer(handle_, kResultPieceTimer);
  result_pieces_.reset();
  return true;
}

void TMainForm::ShowNextResultPiece() {
  if (!result_pieces_) {
    KillTimer(handle_, kResultPieceTimer);
    return;
  }
  if (AppendResultPiece(false)) LeaveAsWritten(Control(ControlId::memTranslated3));
  ShowCaption();
}

void TMainForm::ResultEditedWhileShown(WPARAM run) {
  if (!result_pieces_ || run != result_pieces_run_) return;
  FinishResultPieces(true);
  RosterResultEdited(ControlId::memTranslated3);
}

void TMainForm::FinishResultPieces(bool players_edit) {
  if (!result_pieces_ || FUpdating) return;
  HWND box = Control(ControlId::memTranslated3);
  DWORD start = 0, end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  AppendResultPiece(true);
  if (players_edit) {
    // The player goes on typing where he was.
    SendMessageW(box, EM_SETSEL, start, end);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
  } else {
    LeaveAsWritten(box);
  }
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
