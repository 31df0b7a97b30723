// The roster on the main form: opening it, loading its rows into the boxes, its hot keys,
// its progress file and the export of its results.
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include "core/game_notice.h"
#include "core/hot_key_refusal.h"
#include "core/hot_keys.h"
#include "core/quiet_text_services.h"
#include "core/rescue_display.h"
#include "core/roster_export.h"
#include "core/roster_file.h"
#include "core/roster_open.h"
#include "core/roster_progress.h"
#include "core/roster_session.h"
#include "core/typing_plan.h"
#include "core/utf.h"
#include "win32/ZuvikanMain.h"
#include "win32/error_report.h"
#include "win32/game_notice_window.h"
#include "win32/os_error.h"
#include "win32/roster_files.h"
#include "win32/roster_window.h"
#include "win32/safe_file_write.h"
#include "win32/shell_library.h"
#include "win32/wide.h"
#include "win32/win32_text_services.h"

namespace zuvikan {

namespace {

// Hot key identifiers after the slots.
constexpr WPARAM kRosterNextHotKey = kHotKeySlotCount + 1;
constexpr WPARAM kRosterPrevHotKey = kHotKeySlotCount + 2;

std::u16string Number(size_t value) { return Utf8ToUtf16(std::to_string(value)); }

// The folder part of a path, with its final separator; empty when it has none.
std::u16string FolderOf(const std::u16string& path) {
  const size_t cut = path.find_last_of(u"\\/:");
  return cut == std::u16string::npos ? std::u16string() : path.substr(0, cut + 1);
}

}  // namespace

void TMainForm::InitRoster() { AcceptDroppedFiles(handle_); }

bool TMainForm::RosterHotKey(WPARAM id) {
  if (id != kRosterNextHotKey && id != kRosterPrevHotKey) return false;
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
  RosterParse parse = ParseRoster(ReadRosterBytes(path), &DecodeCp936);
  std::u16string notices = RosterProblemMessage(path, parse);
  if (parse.rows.empty()) {
    if (notices.empty()) notices = U16("名单“") + path + U16("”里没有武将。");
    throw AppError::Wide(notices);
  }
  const size_t count = parse.rows.size();
  // A roster read only in part leaves its progress file as it is (RosterSession).
  const bool read_whole = parse.ReadWhole();
  RosterProgress progress;
  progress.typed.assign(count, false);
  const std::u16string progress_path = ProgressPathOf(path);
  try {
    std::string bytes;
    if (ReadOptionalBytes(progress_path, bytes)) {
      const ProgressParse read = ParseRosterProgress(bytes, ProgressKeysOf(parse.rows));
      progress = read.progress;
      if (read.bad_line != 0) {
        notices += (notices.empty() ? u"" : u"\r\n\r\n") +
                   ProgressDamageMessage(progress_path, read.bad_line, read_whole);
      }
      const std::u16string not_found = ProgressNotFoundMessage(progress_path, read);
      if (!not_found.empty()) notices += (notices.empty() ? u"" : u"\r\n\r\n") + not_found;
    }
  } catch (const AppError& e) {
    notices += (notices.empty() ? u"" : u"\r\n\r\n") + e.wide();
  }

  if (!MayReplaceInputBoxes()) return;

  CloseRoster();
  roster_ = std::make_unique<RosterSession>(path, std::move(parse.rows), progress, read_whole);
  roster_views_.Reset(count);
  roster_progress_off_ = false;
  RosterWindowCallbacks callbacks;
  callbacks.item = [this](size_t index) { return RosterListRow(index); };
  callbacks.choose = [this](size_t index) { LoadRosterRow(index); };
  callbacks.export_results = [this] { ExportRoster(); };
  // Closed after the window's own message is done with it.
  callbacks.closing = [this] { PostMessageW(handle_, kCloseRosterMessage, 0, 0); };
  roster_window_ = std::make_unique<RosterWindow>(
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE)), handle_, font_,
      std::move(callbacks));
  roster_window_->Reset(count);
  roster_window_->ShowBesideOwner();
  // The settings window registers the roster's keys as it closes.
  const std::u16string hot_key_notice = settings_open_ ? std::u16string() : RegisterRosterHotKeys();
  if (!hot_key_notice.empty()) notices += (notices.empty() ? u"" : u"\r\n\r\n") + hot_key_notice;
  // Where the last session stopped, or the first row.
  LoadRosterRow(roster_->current() < 0 ? 0 : static_cast<size_t>(roster_->current()));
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
  const RosterRow* loaded = roster_ && roster_->current() >= 0
                                ? &roster_->row(static_cast<size_t>(roster_->current()))
                                : nullptr;
  if (!BoxesHoldOwnText(typed, initial, loaded)) return true;
  return MessageBoxW(handle_, ToW(kReplaceOwnTextQuestion).c_str(), L"打开名单",
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void TMainForm::CloseRoster() {
  if (!roster_) return;
  UnregisterRosterHotKeys();
  roster_window_.reset();
  roster_.reset();
  roster_views_.Reset(0);
  roster_corrections_.clear();
  export_target_.clear();
  SetCaption(Utf8ToUtf16(kMainFormSpec.caption));
}

std::u16string TMainForm::RegisterRosterHotKeys() {
  std::u16string notice;
  const struct {
    WPARAM id;
    const TMyHotKey& key;
    bool next;
  } keys[] = {{kRosterNextHotKey, settings_.FRosterNext, true},
              {kRosterPrevHotKey, settings_.FRosterPrev, false}};
  for (const auto& key : keys) {
    if (key.key.VirtualKey == 0) continue;
    if (!RegisterHotKey(handle_, static_cast<int>(key.id), key.key.Modifiers, key.key.VirtualKey)) {
      const DWORD code = GetLastError();
      notice += (notice.empty() ? u"" : u"\r\n") +
                RefusedRosterKeyNote(settings_, key.next, code == ERROR_HOTKEY_ALREADY_REGISTERED,
                                     SysErrorMessage(code));
    }
  }
  return notice;
}

void TMainForm::UnregisterRosterHotKeys() {
  UnregisterHotKey(handle_, static_cast<int>(kRosterNextHotKey));
  UnregisterHotKey(handle_, static_cast<int>(kRosterPrevHotKey));
}

void TMainForm::StepRoster(bool forward) {
  if (!roster_) return;
  const long target = roster_->current() + (forward ? 1 : -1);
  if (target >= 0 && static_cast<size_t>(target) < roster_->size()) {
    LoadRosterRow(static_cast<size_t>(target));
  } else if (forward) {
    ShowRosterPosition(true);
  }
  ShowGameNotice();
}

void TMainForm::ShowGameNotice() {
  if (!roster_ || !settings_.FGameNotice || roster_->current() < 0) return;
  if (!game_notice_) {
    game_notice_ = std::make_unique<GameNoticeWindow>(
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE)), font_);
  }
  const size_t row = static_cast<size_t>(roster_->current());
  game_notice_->Show(
      RosterGameNotice(roster_->ListCaption(), roster_->row(row), ShownRosterRow(row)));
}

void TMainForm::LoadRosterRow(size_t index) {
  if (!roster_ || !roster_->Select(static_cast<long>(index))) return;
  const RosterRow& row = roster_->row(index);
  SetControlText(Control(ControlId::edText1), row.family);
  SetControlText(Control(ControlId::edText2), row.given);
  SetControlText(Control(ControlId::edText3), row.biography);
  // The row's own readings come with it, replacing the computed ones.
  roster_views_.Put(index, RosterRowView(row, ConvertBoxes(row), &ErrorText), ConvertSettings());
  // What the player corrected by hand in this row's boxes comes back with it.
  const auto corrected = roster_corrections_.find(index);
  if (corrected != roster_corrections_.end()) {
    for (int slot = 1; slot <= kTypingSlotCount; ++slot) {
      const std::optional<std::u16string>& text = corrected->second[slot - 1];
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
  if (!roster_ || FUpdating || roster_->current() < 0) return;
  for (int slot = 1; slot <= kTypingSlotCount; ++slot) {
    if (SlotBox(slot) != box) continue;
    const size_t row = static_cast<size_t>(roster_->current());
    roster_corrections_[row][slot - 1] = ControlText(Control(box));
    if (roster_window_) roster_window_->Redraw(row);
  }
}

void TMainForm::RosterRowReconverted() {
  // The player's convert gives the loaded row new results: corrections made before go.
  if (!roster_ || roster_->current() < 0) return;
  const size_t row = static_cast<size_t>(roster_->current());
  roster_corrections_.erase(row);
  if (roster_window_) roster_window_->Redraw(row);
}

// A row as the list and the export show it: converted, with the player's corrections.
RosterExportRow TMainForm::ShownRosterRow(size_t index) {
  const auto corrected = roster_corrections_.find(index);
  return corrected == roster_corrections_.end()
             ? RosterView(index)
             : WithCorrections(RosterView(index), corrected->second);
}

void TMainForm::ShowRosterPosition(bool at_end) {
  SetCaption(roster_->MainCaption(Utf8ToUtf16(kMainFormSpec.caption), at_end));
  if (roster_window_) roster_window_->ShowCurrent(roster_->current(), roster_->ListCaption());
}

void TMainForm::RosterSlotTyped(int slot) {
  if (!roster_) return;
  // The row is typed once every result box that holds a text was.
  unsigned wanted = 0;
  for (int box_slot = 1; box_slot <= kTypingSlotCount; ++box_slot) {
    if (!ControlText(Control(*SlotBox(box_slot))).empty()) wanted |= 1u << (box_slot - 1);
  }
  if (!roster_->MarkCurrentTyped(slot, wanted)) return;
  const size_t row = static_cast<size_t>(roster_->current());
  if (roster_window_) roster_window_->Redraw(row);
  // The file keeps whole rows only.
  if (roster_->typed(row)) SaveRosterProgress();
}

void TMainForm::SaveRosterProgress() {
  if (!roster_ || roster_progress_off_ || !roster_->WritesProgress()) return;
  std::u16string problem;
  if (!FileExists(roster_->path())) {
    problem = U16("名单“") + roster_->path() +
              U16("”已被删除或移走：读入的名单仍可使用，但进度不再保存。");
  } else {
    const std::u16string progress_path = ProgressPathOf(roster_->path());
    const FileWriteResult written =
        WriteFileSafely(ToW(progress_path), roster_->ProgressFileText(), false);
    if (!written.ok()) problem = ProgressWriteMessage(progress_path, FileWriteReasonOf(written));
  }
  if (problem.empty()) return;
  // Said once per roster; from the game, without taking its focus.
  roster_progress_off_ = true;
  if (IsSelfForeground()) {
    MessageBoxW(handle_, ToW(problem).c_str(), kErrorBoxCaption, MB_OK | MB_ICONWARNING);
  } else {
    NotifyInBackground(ToW(problem));
  }
}

const RosterExportRow& TMainForm::RosterView(size_t index) {
  const GeneralSettings settings = ConvertSettings();
  // No beep and no busy cursor for rows the player only looks at; the list cannot show a message
  // box for each row it paints: a failed row says why in its note, the export's message names
  // it, and loading it gives the message.
  QuietTextServices quiet(*services_);
  return roster_views_.View(index, roster_->row(index), settings,
                            {quiet, services_->Readers(settings.proper_names), &ErrorText});
}

RosterListItem TMainForm::RosterListRow(size_t index) {
  RosterListItem item;
  if (!roster_ || index >= roster_->size()) return item;
  const RosterExportRow view = ShownRosterRow(index);
  item.cells[0] = Number(index + 1);
  item.cells[1] = view.kanji1;
  item.cells[2] = view.kanji2;
  item.cells[3] = view.reading1;
  item.cells[4] = view.reading2;
  item.cells[5] = view.biography.substr(0, 40);
  item.cells[6] = roster_->TypedCell(index);
  item.cells[7] = RosterRowNote(view);
  item.color = RosterRowColor(view);
  return item;
}

void TMainForm::ExportRoster() {
  if (!roster_ || !export_target_.empty()) return;
  const std::u16string& path = roster_->path();
  std::u16string name = path.substr(FolderOf(path).size());
  const size_t dot = name.find_last_of(u'.');
  if (dot != std::u16string::npos && dot > 0) name.resize(dot);
  std::wstring file = ToW(name + U16("_结果.csv"));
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
  export_target_ = FromW(file.c_str(), wcslen(file.c_str()));
  export_next_ = 0;
  PostMessageW(handle_, kExportStepMessage, 0, 0);
}

void TMainForm::ExportStep() {
  if (!roster_ || export_target_.empty()) return;
  constexpr DWORD kSliceMs = 50;
  const DWORD start = GetTickCount();
  while (export_next_ < roster_->size() && GetTickCount() - start < kSliceMs) {
    RosterView(export_next_++);
  }
  if (export_next_ < roster_->size()) {
    if (roster_window_) roster_window_->SetCaption(roster_->ExportingCaption(export_next_));
    PostMessageW(handle_, kExportStepMessage, 0, 0);
    return;
  }
  const std::u16string target = export_target_;
  export_target_.clear();
  std::vector<RosterExportRow> rows;
  rows.reserve(roster_->size());
  for (size_t i = 0; i < roster_->size(); ++i) rows.push_back(ShownRosterRow(i));
  if (roster_window_) {
    roster_window_->SetCaption(roster_->ListCaption());
    InvalidateRect(roster_window_->handle(), nullptr, FALSE);
  }
  const FileWriteResult written = WriteFileSafely(ToW(target), RosterCsv(rows), false);
  if (!written.ok()) {
    throw AppError::Wide(U16("无法写入“") + target + U16("”：") + FileWriteReasonOf(written));
  }
  const std::u16string notice = RosterExportNotice(target, rows);
  if (!notice.empty()) throw AppError::Wide(notice);
}

}  // namespace zuvikan
