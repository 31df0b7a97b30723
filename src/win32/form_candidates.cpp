// The reading boxes' menu: the readings the last conversion offered, then the box's edit commands.
#include <windowsx.h>

#include <vector>

#include "win32/ZuvikanMain.h"
#include "win32/wide.h"

namespace zuvikan {

namespace {

// Command numbers of the menu; TrackPopupMenu hands the choice back, so they never reach
// WM_COMMAND and cannot meet the preset menu's.
enum : UINT {
  kUndoItem = 1,
  kCutItem,
  kCopyItem,
  kPasteItem,
  kDeleteItem,
  kSelectAllItem,
  kFirstCandidateItem = 100,
};

// What each edit item sends to the box, as the edit's own menu does.
struct EditCommand {
  UINT item;
  UINT message;
  LPARAM lparam;
};
constexpr EditCommand kEditCommands[] = {
    {kUndoItem, EM_UNDO, 0},   {kCutItem, WM_CUT, 0},      {kCopyItem, WM_COPY, 0},
    {kPasteItem, WM_PASTE, 0}, {kDeleteItem, WM_CLEAR, 0}, {kSelectAllItem, EM_SETSEL, -1},
};

// A tab puts the labels in a column. Wine starts that column right where the longest reading
// ends, so a full-width space keeps the two apart there.
const wchar_t kBeforeLabel[] = L"\x3000\t";

const wchar_t* SourceLabel(ReadingOrigin source) {
  switch (source) {
    case ReadingOrigin::kPlayerTable:
      return L"自定义";
    case ReadingOrigin::kNameDictionary:
      return L"人名词典";
    case ReadingOrigin::kComposed:
      return L"逐字组合";
    case ReadingOrigin::kOnReading:
      return L"音读";
    case ReadingOrigin::kInputMethod:
      return L"输入法";
    case ReadingOrigin::kPerson:
      return L"人物";
    case ReadingOrigin::kFamilyName:
      return L"姓";
    case ReadingOrigin::kGivenName:
      return L"名";
  }
  return L"";
}

void AddItem(HMENU menu, UINT id, const std::wstring& caption, bool enabled, bool checked = false) {
  AppendMenuW(
      menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED) | (checked ? MF_CHECKED : MF_UNCHECKED),
      id, caption.c_str());
}

}  // namespace

bool TMainForm::ShowCandidateMenu(HWND target, LPARAM point) {
  NamePart part;
  if (target == Control(ControlId::edKata1)) {
    part = NamePart::kFamily;
  } else if (target == Control(ControlId::edKata2)) {
    part = NamePart::kGiven;
  } else {
    return false;
  }
  // A copy: the menu must not change under a running choice.
  const ReadingCandidates candidates =
      part == NamePart::kFamily ? FConverted.family_candidates : FConverted.given_candidates;
  SetFocus(target);
  const std::u16string current = ControlText(target);

  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return false;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const ReadingCandidate& candidate = candidates[i];
    AddItem(menu, kFirstCandidateItem + static_cast<UINT>(i),
            ToW(candidate.reading) + kBeforeLabel + SourceLabel(candidate.origin), true,
            candidate.reading == current);
  }
  if (!candidates.empty()) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  DWORD start = 0, end = 0;
  SendMessageW(target, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selection = start != end;
  AddItem(menu, kUndoItem, L"撤消(&U)", SendMessageW(target, EM_CANUNDO, 0, 0) != 0);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AddItem(menu, kCutItem, L"剪切(&T)", selection);
  AddItem(menu, kCopyItem, L"复制(&C)", selection);
  AddItem(menu, kPasteItem, L"粘贴(&P)", IsClipboardFormatAvailable(CF_UNICODETEXT) != 0);
  AddItem(menu, kDeleteItem, L"删除(&D)", selection);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AddItem(menu, kSelectAllItem, L"全选(&A)",
          !current.empty() && !(start == 0 && end == static_cast<DWORD>(current.size())));

  int x = GET_X_LPARAM(point), y = GET_Y_LPARAM(point);
  if (point == -1) {
    // From the keyboard: under the box's left edge, as the edit menu would open.
    RECT box;
    GetWindowRect(target, &box);
    x = box.left;
    y = box.bottom;
  }
  const UINT choice = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, 0,
      handle_, nullptr));
  DestroyMenu(menu);

  if (choice >= kFirstCandidateItem && choice - kFirstCandidateItem < candidates.size()) {
    ChooseCandidate(target, candidates[choice - kFirstCandidateItem].reading);
  }
  for (const EditCommand& command : kEditCommands) {
    if (command.item == choice) SendMessageW(target, command.message, 0, command.lparam);
  }
  return true;
}

void TMainForm::ChooseCandidate(HWND box, const std::u16string& reading) {
  // Replacing the selection, as typing does: the box's change handler resets its colour, and
  // the edit can be undone.
  SendMessageW(box, EM_SETSEL, 0, -1);
  const std::wstring text = ToW(reading);
  SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace zuvikan
