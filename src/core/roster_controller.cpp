// The open roster's decisions, carried out by the platform.
#include "core/roster_controller.h"

#include <utility>

#include "core/errors.h"
#include "core/utf.h"

namespace zuvikan {

void AddNotice(std::u16string& notices, const std::u16string& notice) {
  if (notice.empty()) return;
  notices += (notices.empty() ? u"" : u"\r\n\r\n") + notice;
}

RosterToOpen ReadRosterToOpen(RosterFileAccess& files, const std::u16string& path,
                              const Cp936Decoder& decode_936) {
  RosterParse parse = ParseRoster(files.Read(path), decode_936);
  RosterToOpen opened;
  opened.path = path;
  opened.notices = RosterProblemMessage(path, parse);
  if (parse.rows.empty()) {
    if (opened.notices.empty()) opened.notices = U16("名单“") + path + U16("”里没有武将。");
    throw AppError::Wide(opened.notices);
  }
  // A roster read only in part leaves its progress file as it is (RosterSession).
  opened.read_whole = parse.ReadWhole();
  opened.progress.typed.assign(parse.rows.size(), false);
  const std::u16string progress_path = ProgressPathOf(path);
  try {
    std::string bytes;
    if (files.ReadOptional(progress_path, bytes)) {
      const ProgressParse read = ParseRosterProgress(bytes, ProgressKeysOf(parse.rows));
      opened.progress = read.progress;
      if (read.bad_line != 0) {
        AddNotice(opened.notices,
                  ProgressDamageMessage(progress_path, read.bad_line, opened.read_whole));
      }
      AddNotice(opened.notices, ProgressNotFoundMessage(progress_path, read));
    }
  } catch (const AppError& e) {
    AddNotice(opened.notices, e.wide());
  }
  opened.rows = std::move(parse.rows);
  return opened;
}

RosterController::RosterController(RosterToOpen opened)
    : session_(std::move(opened.path), std::move(opened.rows), opened.progress, opened.read_whole) {
  views_.Reset(session_.size());
}

size_t RosterController::FirstRow() const {
  return session_.current() < 0 ? 0 : static_cast<size_t>(session_.current());
}

std::optional<size_t> RosterController::StepTarget(bool forward) const {
  const long target = session_.current() + (forward ? 1 : -1);
  if (target < 0 || static_cast<size_t>(target) >= session_.size()) return std::nullopt;
  return static_cast<size_t>(target);
}

void RosterController::Loaded(RosterExportRow view, const GeneralSettings& settings) {
  if (session_.current() < 0) return;
  views_.Put(static_cast<size_t>(session_.current()), std::move(view), settings);
}

bool RosterController::ResultEdited(int slot, const std::u16string& text) {
  if (session_.current() < 0 || slot < 1 || slot > kTypingSlotCount) return false;
  corrections_[static_cast<size_t>(session_.current())][slot - 1] = text;
  return true;
}

bool RosterController::LoadedRowReconverted() {
  if (session_.current() < 0) return false;
  corrections_.erase(static_cast<size_t>(session_.current()));
  return true;
}

const RowCorrections* RosterController::CorrectionsOf(size_t index) const {
  const auto corrected = corrections_.find(index);
  return corrected == corrections_.end() ? nullptr : &corrected->second;
}

RosterExportRow RosterController::Shown(size_t index, const GeneralSettings& settings,
                                        const RowConverter& converter) {
  const RosterExportRow& view = views_.View(index, session_.row(index), settings, converter);
  const RowCorrections* corrected = CorrectionsOf(index);
  return corrected == nullptr ? view : WithCorrections(view, *corrected);
}

bool RosterController::SlotTyped(int slot, unsigned wanted, RosterFileAccess& files,
                                 std::u16string& progress_problem) {
  if (!session_.MarkCurrentTyped(slot, wanted)) return false;
  // The file keeps whole rows only.
  if (session_.typed(static_cast<size_t>(session_.current()))) {
    progress_problem = SaveProgress(files);
  }
  return true;
}

std::u16string RosterController::SaveProgress(RosterFileAccess& files) {
  if (progress_off_ || !session_.WritesProgress()) return u"";
  std::u16string problem;
  if (!files.Exists(session_.path())) {
    problem = U16("名单“") + session_.path() +
              U16("”已被删除或移走：读入的名单仍可使用，但进度不再保存。");
  } else {
    const std::u16string progress_path = ProgressPathOf(session_.path());
    const std::u16string reason = files.Replace(progress_path, session_.ProgressFileText());
    if (!reason.empty()) problem = ProgressWriteMessage(progress_path, reason);
  }
  progress_off_ = !problem.empty();
  return problem;
}

bool RosterController::StartExport(const std::u16string& target) {
  if (exporting() || target.empty()) return false;
  export_target_ = target;
  export_next_ = 0;
  return true;
}

bool RosterController::ExportSlice(const GeneralSettings& settings, const RowConverter& converter,
                                   const std::function<bool()>& more) {
  while (export_next_ < session_.size() && more()) {
    views_.View(export_next_, session_.row(export_next_), settings, converter);
    ++export_next_;
  }
  return export_next_ >= session_.size();
}

void RosterController::FinishExport(RosterFileAccess& files, const GeneralSettings& settings,
                                    const RowConverter& converter) {
  const std::u16string target = std::move(export_target_);
  export_target_.clear();
  std::vector<RosterExportRow> rows;
  rows.reserve(session_.size());
  for (size_t i = 0; i < session_.size(); ++i) rows.push_back(Shown(i, settings, converter));
  const std::u16string reason = files.Replace(target, RosterCsv(rows));
  if (!reason.empty()) throw AppError::Wide(U16("无法写入“") + target + U16("”：") + reason);
  const std::u16string notice = RosterExportNotice(target, rows);
  if (!notice.empty()) throw AppError::Wide(notice);
}

}  // namespace zuvikan
