// The roster on the main form, carrying out what its controller decides: the dialogs that open
// it and name the export, its rows loaded into the boxes, its list and its hot keys.
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include "core/game_notice.h"
#include "core/hot_key_registration.h"
#include "core/hot_keys.h"
#include "core/quiet_text_services.h"
#include "core/roster_controller.h"
#include "core/roster_export.h"
#include "core/roster_open.h"
#include "core/roster_session.h"
#include "core/typing_plan.h"
#include "core/utf.h"
#include "win32/ZuvikanMain.h"
#include "win32/game_notice_window.h"
#include "win32/os_error.h"
#include "win32/roster_file_disk.h"
#include "win32/roster_window.h"
#include "win32/shell_library.h"
#include "win32/wide.h"
#include "win32/win32_roster_file_access.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

namespace {

std::u16string Number(size_t value) { return Utf8ToUtf16(std::to_string(value)); }

}  // namespace

void TMainForm::InitRoster() { AcceptDroppedFiles(handle_); }

bool TMainForm::RosterHotKey(WPARAM id) {
  if (id != static_cast<WPARAM>(kRosterNextHotKey) &&
      id != static_cast<WPARAM>(kRosterPrevHotKey)) {
    return false;
  }
  StepRoster(id == kRosterNextHotKey);
  return true;
}

void TMainForm::DropFiles(HDROP drop) {
  const std::wstring path = FirstDroppedFile(drop);
  if (!path.empty()) OpenRoster(FromW(path));
}

void TMainForm::OpenConfiguredRoster() {
  if (settings_.FRoster.empty()) return;
  OpenRoster(RosterPathBesideExe(FromW(ExecutableFolder()), settings_.FRoster));
}

void TMainForm::ChooseRosterFile() {
  wchar_t file[MAX_PATH * 4] = L"";
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = handle_;
  dialog.lpstrFilter = L"名单 (*.csv;*.txt)\0*.csv;*.txt\0所有文件 (*.*)\0*.*\0";
  dialog.lpstrFile = file;
  dialog.nMaxFile = sizeof(file) / sizeof(file[0]);
  dialog.lpstrTitle = L"打开名单";
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (ShowOpenFileDialog(dialog)) OpenRoster(FromW(file));
}

void TMainForm::OpenRoster(const std::u16string& path) {
  // Everything is read before anything changes: a roster that cannot be opened leaves the
  // open one and the boxes as they are.
  Win32RosterFileAccess files;
  RosterToOpen opened = ReadRosterToOpen(files, path, &DecodeCp936);
  std::u16string notices = std::move(opened.notices);
  if (!MayReplaceInputBoxes()) return;

  CloseRoster();
  roster_ = std::make_unique<RosterController>(std::move(opened));
  RosterWindowCallbacks callbacks;
  callbacks.item = [this](size_t index) { return RosterListRow(index); };
  callbacks.choose = [this](size_t index) { LoadRosterRow(index); };
  callbacks.export_results = [this] { ExportRoster(); };
  // Closed after the window's own message is done with it.
  callbacks.closing = [this] { PostMessageW(handle_, kCloseRosterMessage, 0, 0); };
  roster_window_ = std::make_unique<RosterWindow>(
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE)), handle_, font_,
      std::move(callbacks));
  roster_window_->Reset(roster_->session().size());
  roster_window_->ShowBesideOwner();
  // The settings window registers the roster's keys as it closes.
  if (!settings_open_) AddNotice(notices, RegisterRosterHotKeys(hot_keys_, settings_));
  LoadRosterRow(roster_->FirstRow());
  if (!notices.empty()) throw AppError::Wide(notices);
}

// The roster's first row replaces the input boxes: text the player typed there goes only when
// he says so.
bool TMainForm::MayReplaceInputBoxes() {
  const auto boxes = [](auto text_of) {
    RosterRow row;
    row.family = text_of(ControlId::edText1);
    row.given = text_of(ControlId::edText2);
    row.biography = text_of(ControlId::edText3);
    return row;
  };
  const RosterRow typed = boxes([this](ControlId id) { return ControlText(Control(id)); });
  const RosterRow initial = boxes([](ControlId id) { return DesignText(LayoutOf(id)); });
  const RosterRow* loaded =
      roster_ && roster_->session().current() >= 0
          ? &roster_->session().row(static_cast<size_t>(roster_->session().current()))
          : nullptr;
  if (!BoxesHoldOwnText(typed, initial, loaded)) return true;
  return MessageBoxW(handle_, ToW(kReplaceOwnTextQuestion).c_str(), L"打开名单",
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void TMainForm::CloseRoster() {
  if (!roster_) return;
  UnregisterRosterHotKeys(hot_keys_);
  roster_window_.reset();
  roster_.reset();
  SetCaption(Utf8ToUtf16(kMainFormSpec.caption));
}

void TMainForm::StepRoster(bool forward) {
  if (!roster_) return;
  if (const std::optional<size_t> target = roster_->StepTarget(forward)) {
    LoadRosterRow(*target);
  } else if (forward) {
    ShowRosterPosition(true);
  }
  ShowGameNotice();
}

void TMainForm::ShowGameNotice() {
  if (!roster_ || !settings_.FGameNotice || roster_->session().current() < 0) return;
  if (!game_notice_) {
    game_notice_ = std::make_unique<GameNoticeWindow>(
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE)), font_);
  }
  const size_t row = static_cast<size_t>(roster_->session().current());
  game_notice_->Show(RosterGameNotice(roster_->session().ListCaption(), roster_->session().row(row),
                                      ShownRosterRow(row)));
}

void TMainForm::LoadRosterRow(size_t index) {
  if (!roster_ || !roster_->Select(index)) return;
  const RosterRow& row = roster_->session().row(index);
  SetControlText(Control(ControlId::edText1), row.family);
  SetControlText(Control(ControlId::edText2), row.given);
  SetControlText(Control(ControlId::edText3), row.biography);
  // The row's own readings come with it, replacing the computed ones.
  roster_->Loaded(RosterRowView(row, ConvertBoxes(row), &ErrorText), ConvertSettings());
  // What the player corrected by hand in this row's boxes comes back with it.
  if (const RowCorrections* corrected = roster_->CorrectionsOf(index)) {
    for (int slot = 1; slot <= kTypingSlotCount; ++slot) {
      const std::optional<std::u16string>& text = (*corrected)[slot - 1];
      if (!text) continue;
      HWND box = Control(*SlotBox(slot));
      FUpdating = true;
      SetControlText(box, *text);
      FUpdating = false;
      SetFontColor(box, clWindowText);
    }
  }
  if (roster_window_) roster_window_->Redraw(index);
  ShowRosterPosition(false);
  SaveRosterProgress();
}

void TMainForm::RosterResultEdited(ControlId box) {
  if (!roster_ || FUpdating) return;
  for (int slot = 1; slot <= kTypingSlotCount; ++slot) {
    if (SlotBox(slot) != box || !roster_->ResultEdited(slot, ControlText(Control(box)))) continue;
    if (roster_window_) roster_window_->Redraw(static_cast<size_t>(roster_->session().current()));
  }
}

void TMainForm::RosterRowReconverted() {
  if (!roster_ || !roster_->LoadedRowReconverted()) return;
  if (roster_window_) roster_window_->Redraw(static_cast<size_t>(roster_->session().current()));
}

// A row as the list and the export show it: converted, with the player's corrections.
RosterExportRow TMainForm::ShownRosterRow(size_t index) {
  const GeneralSettings settings = ConvertSettings();
  // No beep and no busy cursor for rows the player only looks at; the list cannot show a message
  // box for each row it paints: a failed row says why in its note, the export's message names
  // it, and loading it gives the message.
  QuietTextServices quiet(*services_);
  return roster_->Shown(index, settings,
                        {quiet, services_->Readers(settings.proper_names), &ErrorText});
}

void TMainForm::ShowRosterPosition(bool at_end) {
  const RosterSession& session = roster_->session();
  SetCaption(session.MainCaption(Utf8ToUtf16(kMainFormSpec.caption), at_end));
  if (roster_window_) roster_window_->ShowCurrent(session.current(), session.ListCaption());
}

void TMainForm::RosterSlotTyped(int slot) {
  if (!roster_) return;
  // The row is typed once every result box that holds a text was.
  unsigned wanted = 0;
  for (int box_slot = 1; box_slot <= kTypingSlotCount; ++box_slot) {
    if (!ControlText(Control(*SlotBox(box_slot))).empty()) wanted |= 1u << (box_slot - 1);
  }
  Win32RosterFileAccess files;
  std::u16string problem;
  if (!roster_->SlotTyped(slot, wanted, files, problem)) return;
  if (roster_window_) roster_window_->Redraw(static_cast<size_t>(roster_->session().current()));
  WarnPlayer(problem);
}

void TMainForm::SaveRosterProgress() {
  if (!roster_) return;
  Win32RosterFileAccess files;
  WarnPlayer(roster_->SaveProgress(files));
}

RosterListItem TMainForm::RosterListRow(size_t index) {
  RosterListItem item;
  if (!roster_ || index >= roster_->session().size()) return item;
  const RosterExportRow view = ShownRosterRow(index);
  item.cells[0] = Number(index + 1);
  item.cells[1] = view.kanji1;
  item.cells[2] = view.kanji2;
  item.cells[3] = view.reading1;
  item.cells[4] = view.reading2;
  item.cells[5] = view.biography.substr(0, 40);
  item.cells[6] = roster_->session().TypedCell(index);
  item.cells[7] = RosterRowNote(view);
  item.color = RosterRowColor(view);
  return item;
}

void TMainForm::ExportRoster() {
  if (!roster_ || roster_->exporting()) return;
  const std::u16string& path = roster_->session().path();
  std::wstring file = ToW(ExportFileNameOf(path));
  file.resize(MAX_PATH * 4, L'\0');
  const std::wstring folder = ToW(FolderOf(path));
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = roster_window_ ? roster_window_->handle() : handle_;
  dialog.lpstrFilter = L"CSV (*.csv)\0*.csv\0";
  dialog.lpstrFile = &file[0];
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrDefExt = L"csv";
  dialog.lpstrTitle = L"导出结果";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!ShowSaveFileDialog(dialog)) return;
  // Rows convert a slice at a time between messages, so that both windows answer meanwhile.
  if (roster_->StartExport(FromW(file.c_str(), wcslen(file.c_str())))) {
    PostMessageW(handle_, kExportStepMessage, 0, 0);
  }
}

void TMainForm::ExportStep() {
  if (!roster_ || !roster_->exporting()) return;
  constexpr DWORD kSliceMs = 50;
  const DWORD start = GetTickCount();
  const GeneralSettings settings = ConvertSettings();
  QuietTextServices quiet(*services_);
  const RowConverter converter{quiet, services_->Readers(settings.proper_names), &ErrorText};
  if (!roster_->ExportSlice(settings, converter,
                            [start] { return GetTickCount() - start < kSliceMs; })) {
    if (roster_window_) {
      roster_window_->SetCaption(roster_->session().ExportingCaption(roster_->exported()));
    }
    PostMessageW(handle_, kExportStepMessage, 0, 0);
    return;
  }
  if (roster_window_) {
    roster_window_->SetCaption(roster_->session().ListCaption());
    InvalidateRect(roster_window_->handle(), nullptr, FALSE);
  }
  Win32RosterFileAccess files;
  roster_->FinishExport(files, settings, converter);
}

}  // namespace zuvikan
