// Records what the system's code page 932 conversions do, as text, for gen_cp932_table.py.
// Built with the cross toolchain and run under Wine by dump_cp932.sh. Lines:
//   E <unit> <bytes|!error>   WideCharToMultiByte(932, 0) of the one unit
//   M <unit> <bytes|!status>  MLang (1200 -> 932, property 8), the one unit, two-call form
//   D <bytes> <units|!error>  MultiByteToWideChar(932, 0) of every one- and two-byte sequence
// All numbers are hexadecimal; byte and unit lists are written without separators.
#include <windows.h>
#include <mlang.h>

#include <cstdio>

namespace {

const CLSID kClassId = {
    0xD66D6F99, 0xCDAA, 0x11D0, {0xB8, 0x22, 0x00, 0xC0, 0x4F, 0xC9, 0xB3, 0x1F}};
const IID kInterfaceId = {
    0xD66D6F98, 0xCDAA, 0x11D0, {0xB8, 0x22, 0x00, 0xC0, 0x4F, 0xC9, 0xB3, 0x1F}};

void Bytes(FILE* out, const char* bytes, int n) {
  for (int i = 0; i < n; ++i) std::fprintf(out, "%02X", static_cast<unsigned char>(bytes[i]));
}

void Decode(FILE* out, const char* bytes, int n) {
  std::fprintf(out, "D ");
  Bytes(out, bytes, n);
  wchar_t units[8];
  int count = MultiByteToWideChar(932, 0, bytes, n, units, 8);
  if (count == 0) {
    std::fprintf(out, " !%lu\n", GetLastError());
    return;
  }
  std::fprintf(out, " ");
  for (int i = 0; i < count; ++i) std::fprintf(out, "%04X", static_cast<unsigned>(units[i]));
  std::fprintf(out, "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cp932_dump OUTPUT\n");
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 1;
  CoInitialize(nullptr);
  IMLangConvertCharset* converter = nullptr;
  HRESULT hr = CoCreateInstance(kClassId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                kInterfaceId, reinterpret_cast<void**>(&converter));
  if (FAILED(hr) || FAILED(hr = converter->Initialize(1200, 932, 8))) {
    std::fprintf(stderr, "MLang: %08lX\n", static_cast<unsigned long>(hr));
    return 1;
  }
  for (unsigned u = 0; u <= 0xFFFF; ++u) {
    wchar_t unit = static_cast<wchar_t>(u);
    char bytes[16];
    int n = WideCharToMultiByte(932, 0, &unit, 1, bytes, sizeof(bytes), nullptr, nullptr);
    std::fprintf(out, "E %04X ", u);
    if (n == 0) {
      std::fprintf(out, "!%lu\n", GetLastError());
    } else {
      Bytes(out, bytes, n);
      std::fprintf(out, "\n");
    }
    UINT source_size = 1, size = 0;
    std::fprintf(out, "M %04X ", u);
    hr = converter->DoConversionFromUnicode(&unit, &source_size, nullptr, &size);
    if (SUCCEEDED(hr) && size <= sizeof(bytes)) {
      hr = converter->DoConversionFromUnicode(&unit, &source_size, bytes, &size);
    }
    if (FAILED(hr)) {
      std::fprintf(out, "!%08lX\n", static_cast<unsigned long>(hr));
    } else {
      Bytes(out, bytes, static_cast<int>(size));
      std::fprintf(out, "\n");
    }
  }
  for (int b = 0; b < 256; ++b) {
    char one = static_cast<char>(b);
    Decode(out, &one, 1);
  }
  for (int b = 0; b < 0x10000; ++b) {
    char two[2] = {static_cast<char>(b >> 8), static_cast<char>(b & 0xFF)};
    Decode(out, two, 2);
  }
  converter->Release();
  CoUninitialize();
  return std::fclose(out) == 0 ? 0 : 1;
}
