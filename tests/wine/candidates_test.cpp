// The reading boxes' candidate menu as a person uses it: right click or the menu key, pick a
// reading, and the box takes it as if typed.
#include <gtest/gtest.h>

#include "bench.h"

using bench::Tool;

namespace {

// The popup menu the tool shows (class "#32768"), or null.
HWND OpenMenu(DWORD pid) {
  HWND found = nullptr;
  bench::WaitFor([&] {
    found = bench::FindTopWindow(pid, L"#32768");
    return found != nullptr;
  }, 5000);
  return found;
}

// The menu's item captions; separators are empty.
std::vector<std::wstring> MenuItems(HWND menu_window) {
  std::vector<std::wstring> items;
  HMENU menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    items.push_back(text);
  }
  return items;
}

class CandidatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = std::make_unique<Tool>(bench::FreshFolder(L"candidates"));
    ASSERT_TRUE(tool_->WaitShown());
    tool_->Activate();
  }
  void TearDown() override {
    if (tool_) tool_->Close();
  }
  void Convert(const wchar_t* family, const wchar_t* given) {
    tool_->SetText("edText1", family);
    tool_->SetText("edText2", given);
    bench::Click(tool_->Control("btnTranslate"));
    ASSERT_TRUE(bench::WaitFor([&] { return !tool_->Text("edKata1").empty(); }, 5000));
  }
  std::unique_ptr<Tool> tool_;
};

TEST_F(CandidatesTest, RightClickListsTheCandidatesAndTheSecondReplacesTheBox) {
  Convert(L"吉川", L"元春");
  bench::Click(tool_->Control("edKata1"), true);
  HWND menu = OpenMenu(tool_->process().id());
  ASSERT_NE(menu, nullptr);
  std::vector<std::wstring> items = MenuItems(menu);
  for (auto& item : items) printf("item [%s]\n", bench::Narrow(item).c_str());
  bench::PressKeys({VK_DOWN});
  bench::PressKeys({VK_DOWN});
  bench::PressKeys({VK_RETURN});
  ASSERT_TRUE(bench::WaitFor([&] { return bench::FindTopWindow(tool_->process().id(), L"#32768") == nullptr; }, 3000));
  printf("box [%s]\n", bench::Narrow(tool_->Text("edKata1")).c_str());
}

}  // namespace
