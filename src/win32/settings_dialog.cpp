// The settings window "Zuvikan 设置": every key of the configuration file as a control, each
// checked before anything is kept.
#include "win32/settings_dialog.h"

#include <commctrl.h>

#include <set>
#include <vector>

#include "core/config_writer.h"
#include "core/errors.h"
#include "core/hot_keys.h"
#include "core/own_readings.h"
#include "core/own_words.h"
#include "core/settings_checks.h"
#include "core/settings_dialog_layout.h"
#include "core/utf.h"
#include "win32/modal_dialog.h"
#include "win32/wide.h"
#include "win32/window_picker.h"

namespace zuvikan {

namespace {

constexpr COLORREF kMarkColor = RGB(0xD0, 0x00, 0x00);

// A list of pairs the player edits (own readings, own words): its controls, and the line of
// the configuration file one pair makes, which is how a new pair is checked.
struct PairSection {
  // Control ids: the report list, the two edit boxes, the two buttons, and the static text that
  // shows `refusal` when `parse` throws AppError.
  int list, left, right, add, remove, mark;
  TextPair (*parse)(const std::u16string& line);
  const char16_t* refusal;
};

const PairSection kReadingSection = {kSettingsReadings,
                                     kSettingsReadingKanji,
                                     kSettingsReadingKana,
                                     kSettingsReadingAdd,
                                     kSettingsReadingRemove,
                                     kSettingsReadingMark,
                                     [](const std::u16string& line) {
                                       // The reading becomes a TextPair, kanji as From and kana as
                                       // To, so that both sections share the code for listing,
                                       // adding and removing.
                                       const OwnReading reading =
                                           ParseOwnReading(Utf16ToUtf8(line), &Utf8ToUtf16);
                                       return TextPair{reading.Kanji, reading.Kana};
                                     },
                                     u"名字不能有空格，假名只能用平假名、片假名和“ー”"};
const PairSection kWordSection = {
    kSettingsWords,
    kSettingsWordFrom,
    kSettingsWordTo,
    kSettingsWordAdd,
    kSettingsWordRemove,
    kSettingsWordMark,
    [](const std::u16string& line) { return ParseOwnWord(Utf16ToUtf8(line), &Utf8ToUtf16); },
    u"两边字数要一样，不能有空格"};
const PairSection* const kPairSections[] = {&kReadingSection, &kWordSection};

// In this table and the two below, a row's position is also its index in the drop-down list:
// FillList adds the labels in this order and Selected turns the index back into a row.
const struct {
  ReadingSource source;
  const char16_t* label;
} kReadingSources[] = {
    {ReadingSource::kAuto, u"自动（有日文输入法就用输入法）"},
    {ReadingSource::kIme, u"只用日文输入法"},
    {ReadingSource::kBuiltin, u"只用内置的读音"},
};

const struct {
  Charset charset;
  const char16_t* label;
} kCharsets[] = {
    {Charset::kCp932, u"cp932（默认）"},
    {Charset::kJis0208, u"jis0208"},
};

const struct {
  TypingMessages form;
  const char16_t* label;
} kTypingMessageForms[] = {
    {TypingMessages::kAuto, u"自动（按游戏的输入框选）"},
    {TypingMessages::kBytes, u"bytes：逐个字节发送日文编码"},
    {TypingMessages::kUnicode, u"unicode：逐个字发送 Unicode"},
};

// Strips spaces, tabs and the ideographic space U+3000 from both ends and leaves those inside.
// Text of blanks alone gives an empty string; without that early return, substr would be handed
// npos as its start and throw.
std::u16string TrimBlanks(const std::u16string& text) {
  const size_t first = text.find_first_not_of(u" \t\u3000");
  if (first == std::u16string::npos) return {};
  return text.substr(first, text.find_last_not_of(u" \t\u3000") - first + 1);
}

// The hot key control's word: the key in the low byte, HOTKEYF_ flags in the high byte.
WORD ControlWord(const TMyHotKey& key) {
  // 0 is the control's word for no key. Ctrl+F5 (key 0x74, HOTKEYF_CONTROL 0x02) gives 0x0274. A
  // modifier other than the three below is lost here, which is why SlotKey does not read an
  // untouched slot from its control.
  if (key.VirtualKey == 0 || key.VirtualKey > 0xFF) return 0;
  BYTE flags = 0;
  if (key.Modifiers & MOD_SHIFT_FLAG) flags |= HOTKEYF_SHIFT;
  if (key.Modifiers & MOD_CONTROL_FLAG) flags |= HOTKEYF_CONTROL;
  if (key.Modifiers & MOD_ALT_FLAG) flags |= HOTKEYF_ALT;
  return MAKEWORD(static_cast<BYTE>(key.VirtualKey), flags);
}

// The reverse of ControlWord: 0x0274 becomes key 0x74 with the control modifier. A word without a
// key gives an empty hot key whatever its flags, and flags other than these three, such as
// HOTKEYF_EXT, are dropped.
TMyHotKey FromControlWord(WORD word) {
  TMyHotKey key;
  key.VirtualKey = LOBYTE(word);
  const BYTE flags = HIBYTE(word);
  if (key.VirtualKey == 0) return key;
  if (flags & HOTKEYF_SHIFT) key.Modifiers |= MOD_SHIFT_FLAG;
  if (flags & HOTKEYF_CONTROL) key.Modifiers |= MOD_CONTROL_FLAG;
  if (flags & HOTKEYF_ALT) key.Modifiers |= MOD_ALT_FLAG;
  return key;
}

// A switch name as the reader takes it: a hot key text, which is ASCII.
bool ParseSwitchName(const std::u16string& name, TMyHotKey& key) {
  std::string bytes;
  for (char16_t unit : name) {
    // Refused before the cast, which would keep only the low byte: U+0141 would turn into 0x41 and
    // pass for the letter A.
    if (unit >= 0x80) return false;
    bytes += static_cast<char>(unit);
  }
  try {
    ParseHotKey(key, bytes);
  } catch (const AppError&) {
    return false;
  }
  return true;
}

// The state behind the dialog. Most values live in the controls until Collect reads them; the pair
// lists live in readings_ and words_, copies that the add and remove buttons edit. The caller's
// settings are replaced only at the end of a successful Save, so cancelling discards everything.
// The settings and the host are held by reference and must outlive this object.
class SettingsDialog {
 public:
  SettingsDialog(HFONT font, FormSettings& settings, const SettingsDialogHost& host)
      : font_(font), settings_(settings), host_(host), words_(settings.FOwnWords) {
    for (const OwnReading& reading : settings.FOwnReadings) {
      readings_.push_back({reading.Kanji, reading.Kana});
    }
  }

  INT_PTR Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_INITDIALOG:
        dialog_ = dialog;
        // The notice comes first because it sets top_, which Create adds to the position of each
        // later control and which the dialog's height below includes.
        CreateNotice();
        CreateControls();
        PlaceDialog(dialog_, kSettingsClientWidth, kSettingsClientHeight + top_);
        SetFocus(Item(kSettingsHotKey));
        return FALSE;  // the focus is set
      case WM_COMMAND:
        OnCommand(LOWORD(wparam), HIWORD(wparam));
        return TRUE;
      case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        for (const PairSection* section : kPairSections) {
          // Selecting a row copies its pair into the two boxes, where it can be changed and added
          // again.
          if (static_cast<int>(header->idFrom) != section->list ||
              header->code != LVN_ITEMCHANGED) {
            continue;
          }
          const auto* change = reinterpret_cast<const NMLISTVIEW*>(lparam);
          const std::vector<TextPair>& pairs = Pairs(*section);
          // The notification also comes when a row loses its selection, and its index can be -1,
          // so both are checked before the index reaches the vector.
          if ((change->uNewState & LVIS_SELECTED) != 0 && change->iItem >= 0 &&
              static_cast<size_t>(change->iItem) < pairs.size()) {
            SetText(section->left, pairs[static_cast<size_t>(change->iItem)].From);
            SetText(section->right, pairs[static_cast<size_t>(change->iItem)].To);
          }
        }
        return FALSE;
      }
      case WM_CTLCOLORSTATIC: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
        if (!IsMark(id)) return FALSE;
        HDC dc = reinterpret_cast<HDC>(wparam);
        // The colour is looked up when the text is painted, so code that shows or clears a reason
        // updates refused_ before it sets the text. The brush returned below belongs to the system
        // and must not be deleted.
        SetTextColor(dc, refused_.count(id) != 0 ? kMarkColor : GetSysColor(COLOR_GRAYTEXT));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      }
      default:
        return FALSE;
    }
  }

 private:
  // The marks of the hot key slots have consecutive ids, the first being slot 1. A static text
  // outside this set keeps the default colours even if its id is in refused_.
  static bool IsMark(int id) {
    return (id >= kSettingsHotKeyMark && id < kSettingsHotKeyMark + kSettingsSlotCount) ||
           id == kSettingsSwitchNameMark || id == kSettingsPresetsMark ||
           id == kSettingsReadingMark || id == kSettingsWordMark || id == kSettingsNotice;
  }

  std::vector<TextPair>& Pairs(const PairSection& section) {
    // The sections are told apart by address, so they have to be passed by reference; a copy of
    // kWordSection would get the readings.
    return &section == &kWordSection ? words_ : readings_;
  }

  HWND Item(int id) const { return GetDlgItem(dialog_, id); }

  // Fills a drop-down list with the choices' labels and selects the one `chosen` accepts.
  template <typename Choice, size_t N, typename Chosen>
  void FillList(int id, const Choice (&choices)[N], Chosen chosen) {
    // If `chosen` accepts no row, the list is left without a selection; Selected then returns null
    // and Collect keeps the old value.
    for (size_t i = 0; i < N; ++i) {
      SendMessageW(Item(id), CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(ToW(choices[i].label).c_str()));
      if (chosen(choices[i])) SendMessageW(Item(id), CB_SETCURSEL, i, 0);
    }
  }

  // The choice a drop-down list shows selected; null for none.
  template <typename Choice, size_t N>
  const Choice* Selected(int id, const Choice (&choices)[N]) const {
    const LRESULT at = SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected.
    return at >= 0 && static_cast<size_t>(at) < N ? &choices[at] : nullptr;
  }

  // The window class, style and extended style of a kind of control.
  struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD ex_style;
  };
  static ControlClass ClassOf(SettingsControlKind kind) {
    // WS_GROUP on each tab stop starts a new group there. A kRadio has neither style, so it stays
    // in the group its kFirstRadio opened, and choosing one button of that group clears the
    // others.
    constexpr DWORD kStop = WS_TABSTOP | WS_GROUP;
    switch (kind) {
      case SettingsControlKind::kGroup:
        return {L"BUTTON", BS_GROUPBOX, 0};
      case SettingsControlKind::kLabel:
        return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
      case SettingsControlKind::kEdit:
        return {L"EDIT", kStop | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
      case SettingsControlKind::kMemo:
        // ES_WANTRETURN makes Enter start a new line in the box instead of pressing the dialog's
        // default button.
        return {L"EDIT", kStop | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                WS_EX_CLIENTEDGE};
      case SettingsControlKind::kCheckBox:
        return {L"BUTTON", kStop | BS_AUTOCHECKBOX, 0};
      case SettingsControlKind::kFirstRadio:
        return {L"BUTTON", kStop | BS_AUTORADIOBUTTON, 0};
      case SettingsControlKind::kRadio:
        return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
      case SettingsControlKind::kDropList:
        return {L"COMBOBOX", kStop | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
      case SettingsControlKind::kHotKey:
        return {HOTKEY_CLASSW, kStop, WS_EX_CLIENTEDGE};
      case SettingsControlKind::kButton:
        return {L"BUTTON", kStop | BS_PUSHBUTTON, 0};
      case SettingsControlKind::kDefaultButton:
        return {L"BUTTON", kStop | BS_DEFPUSHBUTTON, 0};
      case SettingsControlKind::kReportList:
        return {WC_LISTVIEWW,
                kStop | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                WS_EX_CLIENTEDGE};
      case SettingsControlKind::kSlotRows:
      case SettingsControlKind::kPairSection:
        break;
    }
    return {L"STATIC", 0, 0};
  }

  void Create(const SettingsControlSpec& spec, const std::u16string& text) {
    const ControlClass of = ClassOf(spec.kind);
    // For a child window the menu argument carries the control id, by which Item finds the control
    // later; the handle itself is not kept. The coordinates are in pixels of the client area,
    // moved down by the notice's band.
    HWND control = CreateWindowExW(
        of.ex_style, of.name, ToW(text).c_str(), WS_CHILD | WS_VISIBLE | of.style, spec.left,
        spec.top + top_, spec.width, spec.height, dialog_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), GetModuleHandleW(nullptr), nullptr);
    // A new control draws with the system font until it is given another.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }

  std::u16string Text(int id) const {
    HWND control = Item(id);
    const int length = GetWindowTextLengthW(control);
    // One unit more than the length, for the terminating null. The text is then cut to the count
    // really copied, since GetWindowTextLengthW may report more than there is.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, &text[0], length + 1)));
    return FromW(text);
  }
  void SetText(int id, const std::u16string& text) { SetWindowTextW(Item(id), ToW(text).c_str()); }

  // The notice takes a band above the controls, as many lines high as its text wraps to.
  void CreateNotice() {
    if (host_.notice.empty()) return;
    const int lines = SettingsNoticeLines(host_.notice);
    // Put among the refused marks only to be drawn in red; ClearMarks puts it back after emptying
    // the set.
    refused_.insert(kSettingsNotice);
    Create(SettingsNoticeSpec(lines), host_.notice);
    // Set only after the notice is created, so the notice itself stays at the top and only the
    // controls made later move down.
    top_ = SettingsNoticeBand(lines);
  }

  void CreateControls() {
    SetWindowTextW(dialog_, L"Zuvikan 设置");
    // All controls have to exist before the rest of this method, which finds them by id to fill
    // them.
    for (const SettingsControlSpec& spec : SettingsDialogLayout()) Create(spec, spec.text);

    for (int slot = 1; slot <= kSettingsSlotCount; ++slot) {
      // The word is kept and the control set before ShowSpelling, because SlotKey compares the two
      // to see whether the slot still holds its original combination.
      initial_words_[slot - 1] = ControlWord(RowHotKey(settings_, slot));
      SendMessageW(Item(kSettingsHotKey + slot - 1), HKM_SETHOTKEY, initial_words_[slot - 1], 0);
      ShowSpelling(slot);
    }
    // The starting point for OnHotKeyChanged, which asks whether the switch name still names this
    // key.
    switch_key_ = settings_.HotKey(kSwitchRow);
    SetText(kSettingsSwitchName, settings_.FSwitchKeyName);

    CheckRadioButton(dialog_, kSettingsHira, kSettingsKata,
                     settings_.FDefaultHira ? kSettingsHira : kSettingsKata);
    Check(kSettingsRandom, settings_.FDefaultRandom);
    FillList(kSettingsReadingSource, kReadingSources,
             [this](const auto& choice) { return choice.source == settings_.FReadingSource; });

    Check(kSettingsVariantRescue, settings_.FVariantRescue);
    Check(kSettingsJapaneseForms, settings_.FJapaneseForms);
    Check(kSettingsNameForms, settings_.FNameForms);
    FillList(kSettingsCharset, kCharsets,
             [this](const auto& choice) { return choice.charset == settings_.FCharset; });

    SetText(kSettingsTargetExe, settings_.FTargetExe);
    SetText(kSettingsTargetClass, settings_.FTargetWindowClass);
    SetText(kSettingsTargetTitle, settings_.FTargetWindowText);

    SetText(kSettingsPresets, PresetLines(settings_.PresetNames));

    for (const PairSection* section : kPairSections) PairColumns(*section);
    Check(kSettingsPhrases, settings_.FPhrases);

    FillList(kSettingsTypingMessages, kTypingMessageForms,
             [this](const auto& choice) { return choice.form == settings_.FTypingMessages; });
  }

  void Check(int id, bool checked) {
    CheckDlgButton(dialog_, id, checked ? BST_CHECKED : BST_UNCHECKED);
  }

  // A pair list's columns, captioned as its boxes are, and its pairs.
  void PairColumns(const PairSection& section) {
    // The first argument is the mask of styles to change and the second their new values, so other
    // extended styles are left alone.
    SendMessageW(Item(section.list), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT,
                 LVS_EX_FULLROWSELECT);
    const SettingsPairColumns captions = PairColumnsOf(section.list);
    const char16_t* const names[] = {captions.left, captions.right};
    for (int i = 0; i < 2; ++i) {
      // LVCOLUMNW takes a pointer to writable text, so the caption needs a buffer of its own that
      // lasts until the message returns.
      std::wstring name = ToW(names[i]);
      LVCOLUMNW column = {};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.cx = i == 0 ? 120 : 170;
      column.pszText = name.data();
      SendMessageW(Item(section.list), LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    FillPairs(section);
  }

  // Rebuilds the list from the vector, so that row i is always pairs[i]. The selection handler and
  // the remove button use a row's index directly in the vector, so a sorted list would make them
  // act on the wrong pair. The rebuild also drops the selection.
  void FillPairs(const PairSection& section) {
    HWND list = Item(section.list);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    const std::vector<TextPair>& pairs = Pairs(section);
    for (size_t i = 0; i < pairs.size(); ++i) {
      std::wstring left = ToW(pairs[i].From), right = ToW(pairs[i].To);
      LVITEMW item = {};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(i);
      item.pszText = left.data();
      // Inserting sets the text of the first column only; the second is set by its own message,
      // which takes the row from its first argument.
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      item.iSubItem = 1;
      item.pszText = right.data();
      SendMessageW(list, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
    }
  }

  // The search starts at -1, before the first row, and gives -1 when no row is selected.
  int SelectedPair(const PairSection& section) const {
    return static_cast<int>(
        SendMessageW(Item(section.list), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  }

  void OnCommand(int id, int code) {
    if (id >= kSettingsNoKey && id < kSettingsNoKey + kSettingsSlotCount && code == BN_CLICKED) {
      const int control = kSettingsHotKey + (id - kSettingsNoKey);
      SendMessageW(Item(control), HKM_SETHOTKEY, 0, 0);
      // Marked as touched before SlotKey is asked. A combination the control cannot hold, such as
      // a key above 0xFF, was shown as 0 from the start, so the cleared control alone would look
      // unchanged and the old key would stay.
      touched_[id - kSettingsNoKey] = true;
      OnHotKeyChanged(control);
      SetFocus(Item(control));
    } else if (id >= kSettingsHotKey && id < kSettingsHotKey + kSettingsSlotCount &&
               code == EN_CHANGE) {
      // If the slot held Win+Ctrl+F5, the control showed 0x0274. Pressing Ctrl+F5 gives 0x0274
      // again, and only this flag tells SlotKey that the Win modifier is to go.
      touched_[id - kSettingsHotKey] = true;
      OnHotKeyChanged(id);
    } else if (const PairSection* section = PairButton(id, code, true)) {
      AddPair(*section);
    } else if (const PairSection* section = PairButton(id, code, false)) {
      std::vector<TextPair>& pairs = Pairs(*section);
      const int selected = SelectedPair(*section);
      // Without a selected row the index is -1 and the click does nothing. Only the dialog's copy
      // shrinks; the settings change when Save succeeds.
      if (selected >= 0 && static_cast<size_t>(selected) < pairs.size()) {
        pairs.erase(pairs.begin() + selected);
        FillPairs(*section);
      }
    } else if (id == kSettingsPickWindow && code == BN_CLICKED) {
      PickedWindow picked;
      // The three boxes change together, and only when a window was picked; otherwise they keep
      // what was typed.
      if (PickRunningWindow(dialog_, font_, picked)) {
        SetText(kSettingsTargetExe, picked.exe);
        SetText(kSettingsTargetClass, picked.window_class);
        SetText(kSettingsTargetTitle, picked.title);
      }
    } else if (id == IDOK && code == BN_CLICKED) {
      Save();
    } else if (id == IDCANCEL && code == BN_CLICKED) {
      EndDialog(dialog_, IDCANCEL);
    }
  }

  TMyHotKey SlotKey(int slot) const {
    const WORD word =
        static_cast<WORD>(SendMessageW(Item(kSettingsHotKey + slot - 1), HKM_GETHOTKEY, 0, 0));
    // Untouched, the slot keeps what it had, a Win modifier (which the control lacks) too;
    // pressed, it is what was pressed, even where that is what the control showed.
    return word == initial_words_[slot - 1] && !touched_[slot - 1] ? RowHotKey(settings_, slot)
                                                                   : FromControlWord(word);
  }

  // Beside each slot: the combination as the file writes it, or, in red, why it cannot be.
  void ShowSpelling(int slot) {
    const int mark = kSettingsHotKeyMark + slot - 1;
    std::string text;
    // False means the combination has no spelling in the file; true with empty text means the slot
    // has no key, which is shown as not used.
    if (HotKeyConfigText(SlotKey(slot), text)) {
      refused_.erase(mark);
      SetText(mark, text.empty() ? u"（不用）" : Utf8ToUtf16(text));
    } else {
      refused_.insert(mark);
      SetText(mark, u"这个按键写不进配置文件");
    }
  }

  // Says at once when a combination cannot be written; the switch name follows its key while
  // it names that key.
  void OnHotKeyChanged(int control) {
    const int slot = control - kSettingsHotKey + 1;
    const TMyHotKey key = SlotKey(slot);
    std::string text;
    ShowSpelling(slot);
    // Only the switch row has a name that follows its key.
    if (slot != kSwitchRow) return;
    TMyHotKey named;
    // switch_key_ still holds the key before this change. If the name box names that key, it gets
    // the new key's spelling: with the name "break" and the Break key, pressing another key
    // rewrites the name. A name for some other key is left as the player typed it.
    if (ParseSwitchName(TrimBlanks(Text(kSettingsSwitchName)), named) &&
        SameHotKey(named, switch_key_) && HotKeyConfigText(key, text)) {
      SetText(kSettingsSwitchName, Utf8ToUtf16(text));
    }
    // Updated last, because the comparison above needs the previous key.
    switch_key_ = key;
  }

  // The section whose add (or remove) button this click is; null for any other.
  static const PairSection* PairButton(int id, int code, bool add) {
    if (code != BN_CLICKED) return nullptr;
    for (const PairSection* section : kPairSections) {
      if (id == (add ? section->add : section->remove)) return section;
    }
    return nullptr;
  }

  void AddPair(const PairSection& section) {
    SetText(section.mark, u"");
    const std::u16string left = TrimBlanks(Text(section.left));
    const std::u16string right = TrimBlanks(Text(section.right));
    TextPair pair;
    try {
      // The two halves are joined into a line as the configuration file has it, so a pair is
      // accepted here by the same parser that defines that form. The parser's result, not the
      // typed text, goes into the list.
      pair = section.parse(left + u":" + right);
    } catch (const AppError&) {
      refused_.insert(section.mark);
      SetText(section.mark, section.refusal);
      // The focus goes to the left box if it is empty, otherwise to the right one.
      SetFocus(Item(left.empty() ? section.left : section.right));
      return;
    }
    std::vector<TextPair>& pairs = Pairs(section);
    bool replaced = false;
    for (TextPair& existing : pairs) {
      // A pair with the same left text is overwritten in its row, so selecting a row, changing its
      // right side and adding it edits that row. A new left text is appended at the end.
      if (existing.From == pair.From) {
        existing = pair;
        replaced = true;
      }
    }
    if (!replaced) pairs.push_back(pair);
    FillPairs(section);
    SetText(section.left, u"");
    SetText(section.right, u"");
  }

  void Mark(int mark_id, const std::u16string& reason, int control_id) {
    refused_.insert(mark_id);
    SetText(mark_id, reason);
    // Keeps the first control marked, where Save puts the focus. 0 stands for nothing marked, so a
    // control id passed here must not be 0.
    if (first_marked_ == 0) first_marked_ = control_id;
  }

  // The settings as the controls now say; marks what cannot be kept.
  FormSettings Collect() {
    // Starting from the settings in use keeps whatever the dialog has no control for, and the old
    // value of a drop-down list with nothing selected.
    FormSettings wanted = settings_;
    for (int slot = 1; slot <= kSettingsSlotCount; ++slot) RowHotKey(wanted, slot) = SlotKey(slot);
    wanted.FSwitchKeyName = TrimBlanks(Text(kSettingsSwitchName));
    // Parsed only to check it; what is kept is the trimmed text.
    TMyHotKey named;
    if (!ParseSwitchName(wanted.FSwitchKeyName, named)) {
      Mark(kSettingsSwitchNameMark, u"要写成热键的写法，例如 break", kSettingsSwitchName);
    }
    // The two kana buttons exclude each other, so reading one is enough.
    wanted.FDefaultHira = IsDlgButtonChecked(dialog_, kSettingsHira) == BST_CHECKED;
    wanted.FDefaultRandom = IsDlgButtonChecked(dialog_, kSettingsRandom) == BST_CHECKED;
    if (const auto* source = Selected(kSettingsReadingSource, kReadingSources)) {
      wanted.FReadingSource = source->source;
    }
    if (const auto* form = Selected(kSettingsTypingMessages, kTypingMessageForms)) {
      wanted.FTypingMessages = form->form;
    }
    wanted.FVariantRescue = IsDlgButtonChecked(dialog_, kSettingsVariantRescue) == BST_CHECKED;
    wanted.FJapaneseForms = IsDlgButtonChecked(dialog_, kSettingsJapaneseForms) == BST_CHECKED;
    wanted.FNameForms = IsDlgButtonChecked(dialog_, kSettingsNameForms) == BST_CHECKED;
    if (const auto* charset = Selected(kSettingsCharset, kCharsets)) {
      wanted.FCharset = charset->charset;
    }
    // The reader drops blanks at a line's end; they would not come back.
    auto value = [this](int id) {
      // Cuts spaces, tabs and other units up to U+0020 from the end only: "game.exe  " becomes
      // "game.exe", while blanks in front and a final U+3000 stay.
      std::u16string text = Text(id);
      while (!text.empty() && text.back() <= u' ') text.pop_back();
      return text;
    };
    wanted.FTargetExe = value(kSettingsTargetExe);
    wanted.FTargetWindowClass = value(kSettingsTargetClass);
    wanted.FTargetWindowText = value(kSettingsTargetTitle);
    std::u16string bad_line;
    if (!PresetNamesFromBox(Text(kSettingsPresets), settings_.PresetNames, wanted.PresetNames,
                            bad_line)) {
      // Collecting goes on after a refusal, so that one attempt marks every problem it finds; Save
      // then drops the result.
      Mark(kSettingsPresetsMark, u"“" + bad_line + u"”里有英文分号 ;，名字里不能有",
           kSettingsPresets);
    }
    wanted.FPhrases = IsDlgButtonChecked(dialog_, kSettingsPhrases) == BST_CHECKED;
    wanted.FOwnReadings.clear();
    // Back from From and To to the kanji and kana the constructor took them from.
    for (const TextPair& pair : readings_) wanted.FOwnReadings.push_back({pair.From, pair.To});
    wanted.FOwnWords = words_;
    return wanted;
  }

  void ClearMarks() {
    refused_.clear();
    if (!host_.notice.empty()) refused_.insert(kSettingsNotice);
    // This can turn a slot red again but does not set first_marked_; only Mark does that, and only
    // first_marked_ stops Save.
    for (int slot = 1; slot <= kSettingsSlotCount; ++slot) ShowSpelling(slot);
    SetText(kSettingsSwitchNameMark, u"");
    SetText(kSettingsPresetsMark, u"");
    first_marked_ = 0;
  }

  // Checked first, then the hot keys registered, then the file written: what fails stops it
  // there, and the settings in use stay.
  void Save() {
    ClearMarks();
    const FormSettings wanted = Collect();
    // Problems found in the collected slots replace the spelling beside each slot with the reason.
    // Slots count from 1, while the ids start at the first slot's control, hence the - 1.
    for (const SlotProblem& problem : CheckHotKeySlots(wanted)) {
      Mark(kSettingsHotKeyMark + problem.slot - 1, problem.reason,
           kSettingsHotKey + problem.slot - 1);
    }
    // Registering takes effect outside the dialog, so it is tried only when nothing has been
    // marked. Each refused entry holds a slot number and the reason to show.
    if (first_marked_ == 0) {
      for (const auto& refused : host_.register_hot_keys(wanted)) {
        Mark(kSettingsHotKeyMark + refused.first - 1, refused.second,
             kSettingsHotKey + refused.first - 1);
      }
    }
    if (first_marked_ != 0) {
      SetFocus(Item(first_marked_));
      return;
    }
    try {
      host_.save(wanted);
    } catch (...) {
      // The new hot keys are registered by now, so a failed save has to release them before the
      // dialog stays open. The report takes no exception as an argument and so belongs inside this
      // handler.
      host_.release_hot_keys(wanted);
      ReportCurrentException(dialog_);
      return;
    }
    // The caller's settings change only here, after both the hot keys and the save have succeeded.
    settings_ = wanted;
    EndDialog(dialog_, IDOK);
  }

  HFONT font_;
  FormSettings& settings_;
  const SettingsDialogHost& host_;
  HWND dialog_ = nullptr;
  // What each control was first set to, at index slot - 1; never updated afterwards, as SlotKey
  // compares against it.
  WORD initial_words_[kSettingsSlotCount] = {};
  bool touched_[kSettingsSlotCount] = {};  // the player pressed keys into the slot, or "无"
  TMyHotKey switch_key_;                   // slot 6 as the control last showed it
  // Working copies of both pair lists, in the order of their rows.
  std::vector<TextPair> readings_;
  std::vector<TextPair> words_;
  int top_ = 0;            // the notice's band: every other control sits this much lower
  int first_marked_ = 0;   // the first control marked by the last check
  std::set<int> refused_;  // marks that give a reason, shown in red
};

}  // namespace

bool ShowSettingsDialog(HWND owner, HFONT font, FormSettings& settings,
                        const SettingsDialogHost& host) {
  // The hot key and list view window classes must be registered before the dialog creates controls
  // of those classes, or their creation fails.
  INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_HOTKEY_CLASS | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  SettingsDialog dialog(font, settings, host);
  // True only when Save finished and `settings` holds the new values; the dialog object lives on
  // this stack frame until the modal run returns.
  return RunModalDialogObject(owner, dialog) == IDOK;
}

}  // namespace zuvikan
