// Reports an error that left a handler; the message loop then goes on.
#include "win32/error_report.h"

#include <exception>
#include <string>

#include "core/errors.h"
#include "win32/os_error.h"
#include "win32/wide.h"

namespace zuvikan {

const wchar_t kErrorBoxCaption[] = L"Zuvikan";

void ReportCurrentException(HWND owner) {
  std::u16string text;
  try {
    throw;
  } catch (const AppError& e) {
    text = ErrorText(e);
  } catch (const std::bad_alloc&) {
    text = u"Out of memory";
  } catch (const std::exception& e) {
    text = AnsiToWide(e.what());
  } catch (...) {
    text = u"Unknown error";
  }
  MessageBoxW(owner, ToW(text).c_str(), kErrorBoxCaption, MB_OK | MB_ICONERROR);
}

}  // namespace zuvikan
