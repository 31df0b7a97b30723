// Time of TranslateText on a 1,000-character biography, beside a peer in the same process and
// run, both warm. Natively the peer is OpenCC's s2t followed by iconv to CP932. In the Windows
// build the peer does the command's work with the system's whole-text calls: the same attempts
// (the traditional form, then the text as typed when a "?" remains), a charset converter
// created for each, the decoding of each result, the busy cursor and the beep; what it leaves
// out is printed with the figures. The parts of each side are timed too, to show what
// dominates.
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "biography.h"
#include "builtin/variant_data.h"
#include "core/jis_translate.h"

#ifdef _WIN32
#include <windows.h>

#include "timing_harness.h"
#include "win32/uCodePageConverter.h"
#include "win32/win32_text_services.h"
#else
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <opencc/SimpleConverter.hpp>

#include "builtin/builtin_text_services.h"
#include "core/utf.h"
#endif

namespace {

using zuvikan::TJISTranslate;

#ifdef _WIN32
using Services = zuvikan::Win32TextServices;
#else
using Services = zuvikan::BuiltinTextServices;
#endif

const std::u16string& Text() {
  static const std::u16string text = zuvikan_bench::Biography();
  return text;
}

void TranslateTextBench(benchmark::State& state) {
  Services services;
  TJISTranslate t;
  for (auto _ : state) {
    // The convert command's biography: no reading.
    zuvikan::TranslateText(services, Text(), false, true, false, t);
    benchmark::DoNotOptimize(t.JISText.data());
  }
  state.SetLabel(t.HasUnmapped ? "both attempts, marker kept" : "clean");
}

// A pasted biography of 40,000 characters with the sample configuration's options, every pass
// over the text run: what the convert command's conversion costs before the box shows it.
void LongTextBench(benchmark::State& state) {
  static const zuvikan::BuiltinVariantData variants;
  zuvikan::TranslateOptions options;
  options.VariantRescue = true;
  options.JapaneseForms = true;
  options.Variants = &variants;
  std::u16string text;
  for (int i = 0; i < 40; ++i) text += Text();
  Services services;
  TJISTranslate t;
  for (auto _ : state) {
    zuvikan::TranslateText(services, text, false, true, false, t, zuvikan::NamePart::kUnknown,
                           options);
    benchmark::DoNotOptimize(t.JISText.data());
  }
  state.SetLabel(std::to_string(text.size()) + " characters, rescue and Japanese forms");
}

void ToTraditionalPart(benchmark::State& state) {
  Services services;
  for (auto _ : state) {
    std::u16string mapped = zuvikan::ToTraditional(services, Text());
    benchmark::DoNotOptimize(mapped.data());
  }
}

void ConvertToJisPart(benchmark::State& state) {
  Services services;
  for (auto _ : state) {
    auto converted = zuvikan::ConvertToJIS(services, Text());
    benchmark::DoNotOptimize(converted.first.data());
  }
}

// What the text's "?" costs once per run: the beep, and the cursor set and reset.
void BeepAndCursorPart(benchmark::State& state) {
  Services services;
  for (auto _ : state) {
    services.SetBusyCursor(true);
    services.Beep();
    services.SetBusyCursor(false);
  }
}

#ifdef _WIN32

std::wstring Wide() { return std::wstring(Text().begin(), Text().end()); }

void PeerMapping(benchmark::State& state) {
  const std::wstring text = Wide();
  std::wstring mapped(text.size(), L'\0');
  for (auto _ : state) {
    int n =
        LCMapStringW(GetThreadLocale(), LCMAP_TRADITIONAL_CHINESE, text.data(),
                     static_cast<int>(text.size()), &mapped[0], static_cast<int>(mapped.size()));
    benchmark::DoNotOptimize(n);
  }
}

void PeerEncoding(benchmark::State& state) {
  const std::wstring text = Wide();
  std::string bytes(text.size() * 2, '\0');
  for (auto _ : state) {
    int n = WideCharToMultiByte(932, 0, text.data(), static_cast<int>(text.size()), &bytes[0],
                                static_cast<int>(bytes.size()), nullptr, nullptr);
    benchmark::DoNotOptimize(n);
  }
}

// One attempt as the system does it in one call: a new converter, the whole text to code
// page 932 ("?" for what it cannot hold), and the bytes decoded again.
std::wstring PeerAttempt(const std::wstring& text) {
  zuvikan::ComRef<IMLangConvertCharset> converter = zuvikan::CoMLangConvertCharset::Create();
  converter->Initialize(zuvikan::kSourceCodePage, zuvikan::kDestinationCodePage,
                        zuvikan::kConversionProperty);
  std::string bytes(text.size() * 2, '\0');
  UINT source_size = static_cast<UINT>(text.size());
  UINT size = static_cast<UINT>(bytes.size());
  converter->DoConversionFromUnicode(const_cast<WCHAR*>(text.data()), &source_size, &bytes[0],
                                     &size);
  std::wstring wide(size, L'\0');
  const int n = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(size), &wide[0],
                                    static_cast<int>(wide.size()));
  wide.resize(static_cast<size_t>(n));
  return wide;
}

// What TranslateText does with the biography: whether it makes the second attempt, and whether
// it beeps. Wine's mapping changes nothing, so the peer's own "?" would not say it.
struct Attempts {
  bool second = false;
  bool beep = false;
};

Attempts TranslateTextAttempts() {
  Services services;
  Attempts attempts;
  attempts.second = zuvikan::HasUnmappedChar(
      zuvikan::ConvertToJIS(services, zuvikan::ToTraditional(services, Text())).second);
  TJISTranslate t;
  zuvikan::TranslateText(services, Text(), false, true, false, t);
  attempts.beep = t.HasUnmapped;
  return attempts;
}

void Peer(benchmark::State& state) {
  const std::wstring text = Wide();
  std::wstring mapped(text.size(), L'\0');
  const Attempts attempts = TranslateTextAttempts();
  for (auto _ : state) {
    SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
    int n =
        LCMapStringW(GetThreadLocale(), LCMAP_TRADITIONAL_CHINESE, text.data(),
                     static_cast<int>(text.size()), &mapped[0], static_cast<int>(mapped.size()));
    std::wstring result = PeerAttempt(mapped.substr(0, static_cast<size_t>(n)));
    if (attempts.second) result = PeerAttempt(text);
    if (attempts.beep) MessageBeep(0);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    benchmark::DoNotOptimize(result.data());
  }
  state.SetLabel(attempts.second ? (attempts.beep ? "both attempts, beep" : "both attempts")
                                 : "one attempt");
}

#else

// UTF-8 to CP932; a character without a form becomes "?", as the charset service writes it.
class Cp932Iconv {
 public:
  Cp932Iconv() : cd_(iconv_open("CP932", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open CP932");
  }
  ~Cp932Iconv() { iconv_close(cd_); }
  std::string Convert(const std::string& utf8) {
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t in_left = utf8.size();
    char* dst = &out[0];
    size_t dst_left = out.size();
    while (in_left > 0) {
      if (iconv(cd_, &in, &in_left, &dst, &dst_left) != static_cast<size_t>(-1)) break;
      // Skip the one character that has no form.
      size_t length = 1;
      while (length < in_left && (static_cast<unsigned char>(in[length]) & 0xC0) == 0x80) ++length;
      in += length;
      in_left -= length;
      *dst++ = '?';
      --dst_left;
    }
    out.resize(out.size() - dst_left);
    return out;
  }

 private:
  iconv_t cd_;
};

const std::string& Utf8() {
  static const std::string text = zuvikan::Utf16ToUtf8(Text());
  return text;
}

void PeerMapping(benchmark::State& state) {
  opencc::SimpleConverter s2t("s2t.json");
  for (auto _ : state) {
    std::string mapped = s2t.Convert(Utf8());
    benchmark::DoNotOptimize(mapped.data());
  }
}

void PeerEncoding(benchmark::State& state) {
  opencc::SimpleConverter s2t("s2t.json");
  const std::string mapped = s2t.Convert(Utf8());
  Cp932Iconv iconv;
  for (auto _ : state) {
    std::string bytes = iconv.Convert(mapped);
    benchmark::DoNotOptimize(bytes.data());
  }
}

void Peer(benchmark::State& state) {
  opencc::SimpleConverter s2t("s2t.json");
  Cp932Iconv iconv;
  for (auto _ : state) {
    std::string bytes = iconv.Convert(s2t.Convert(Utf8()));
    benchmark::DoNotOptimize(bytes.data());
  }
}

// Google Benchmark's console output, and each run's time per iteration kept for the ratio.
class Collect : public benchmark::ConsoleReporter {
 public:
  Collect() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  CoInitialize(nullptr);
#endif
  benchmark::RegisterBenchmark("TranslateText", TranslateTextBench);
  benchmark::RegisterBenchmark("TranslateText/40000", LongTextBench);
  benchmark::RegisterBenchmark("TranslateText/ToTraditional", ToTraditionalPart);
  benchmark::RegisterBenchmark("TranslateText/ConvertToJIS", ConvertToJisPart);
  benchmark::RegisterBenchmark("TranslateText/BeepAndCursor", BeepAndCursorPart);
  benchmark::RegisterBenchmark("Peer", Peer);
  benchmark::RegisterBenchmark("Peer/mapping", PeerMapping);
  benchmark::RegisterBenchmark("Peer/encoding", PeerEncoding);
#ifdef _WIN32
  std::printf(
      "peer: LCMapStringW(LCMAP_TRADITIONAL_CHINESE), then per attempt a new MLang converter,\n"
      "  one whole-text DoConversionFromUnicode and MultiByteToWideChar(932); the same attempts,\n"
      "  busy cursor and beep as TranslateText. It leaves out: the traditional table (Wine's\n"
      "  mapping returns the text unchanged, so TranslateText maps with its own table), and one\n"
      "  converter call per UTF-16 unit, which the convert command needs to find each \"?\"\n");
  std::map<std::string, double> times = benchmark::RunAll();
  CoUninitialize();
#else
  std::printf("peer: OpenCC s2t + iconv UTF-8 -> CP932\n");
  benchmark::Initialize(&argc, argv);
  Collect collect;
  benchmark::RunSpecifiedBenchmarks(&collect);
  benchmark::Shutdown();
  std::map<std::string, double>& times = collect.times;
#endif
  if (times.count("TranslateText") && times.count("Peer") && times["Peer"] > 0) {
    std::printf("TranslateText / peer (%s), %zu characters, both warm: %.2f\n",
#ifdef _WIN32
                "the same attempts and converters with the system's whole-text calls",
#else
                "OpenCC s2t + iconv",
#endif
                Text().size(), times["TranslateText"] / times["Peer"]);
  }
  return 0;
}
