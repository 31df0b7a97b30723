// The elevation check before typing: a non-elevated process finds an elevated one above it, and
// nothing else counts as above. Wine starts programs elevated; a process started with the
// elevated token's linked (limited) token runs non-elevated, as a normal program does on Windows.
#include "win32/elevation.h"

#include <gtest/gtest.h>

#include <string>

#include "bench.h"

namespace {

// A started process; ended and closed when the object goes.
class Started {
 public:
  explicit Started(const PROCESS_INFORMATION& info) : info_(info) {}
  ~Started() {
    if (info_.hProcess == nullptr) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 3);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  bool ok() const { return info_.hProcess != nullptr; }
  DWORD id() const { return info_.dwProcessId; }
  // The exit code, or 99 when the process did not end in time.
  DWORD ExitCode() const {
    if (WaitForSingleObject(info_.hProcess, 10000) != WAIT_OBJECT_0) return 99;
    DWORD code = 99;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION info_;
};

// Starts the probe with `argument`, elevated like this test or with the limited token.
std::unique_ptr<Started> Probe(const std::wstring& argument, bool limited) {
  std::wstring command = L"\"" + bench::BinDir() + L"elevation_probe.exe\" " + argument;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!limited) {
    CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                   &info);
    return std::make_unique<Started>(info);
  }
  HANDLE own = nullptr;
  TOKEN_LINKED_TOKEN linked = {};
  DWORD size = 0;
  HANDLE primary = nullptr;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &own) &&
      GetTokenInformation(own, TokenLinkedToken, &linked, sizeof(linked), &size) &&
      DuplicateTokenEx(linked.LinkedToken, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation,
                       TokenPrimary, &primary)) {
    CreateProcessAsUserW(primary, nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                         nullptr, &startup, &info);
  }
  if (primary) CloseHandle(primary);
  if (linked.LinkedToken) CloseHandle(linked.LinkedToken);
  if (own) CloseHandle(own);
  return std::make_unique<Started>(info);
}

DWORD Check(DWORD target, bool limited) {
  auto probe = Probe(std::to_wstring(target), limited);
  return probe->ok() ? probe->ExitCode() : 98;
}

// A process id that no running process has: that of a probe that has ended.
DWORD EndedProcessId() {
  auto probe = Probe(L"self", false);
  probe->ExitCode();
  return probe->id();
}

TEST(ElevationTest, TheProbesRunAsTheTestNeedsThem) {
  // Without this the cases below would prove nothing.
  EXPECT_EQ(Probe(L"self", false)->ExitCode(), 1u) << "the test itself should run elevated";
  EXPECT_EQ(Probe(L"self", true)->ExitCode(), 0u) << "the limited token should not be elevated";
}

TEST(ElevationTest, ANonElevatedProcessFindsAnElevatedOneAboveIt) {
  EXPECT_EQ(Check(GetCurrentProcessId(), /*limited=*/true), 1u);
}

TEST(ElevationTest, NothingElseCountsAsAbove) {
  auto limited_target = Probe(L"wait", true);
  auto elevated_target = Probe(L"wait", false);
  ASSERT_TRUE(limited_target->ok() && elevated_target->ok());
  const DWORD ended = EndedProcessId();
  struct Case {
    const char* what;
    DWORD target;
    bool limited_checker;
  } cases[] = {
      {"limited checks limited", limited_target->id(), true},
      {"elevated checks elevated", elevated_target->id(), false},
      {"elevated checks limited", limited_target->id(), false},
      {"limited checks a process that is gone", ended, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.target, c.limited_checker), 0u) << c.what;
  }
  // In this process too: itself, and a process that is gone.
  EXPECT_FALSE(zuvikan::RunsAboveUs(GetCurrentProcessId()));
  EXPECT_FALSE(zuvikan::RunsAboveUs(ended));
}

}  // namespace
