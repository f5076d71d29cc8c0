// Loading the dictionary, against the floor of reading and decoding the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <string>

#include "bench_dictionaries.h"
#include "dictionary/load_dictionary.h"

namespace zolvane::bench {
namespace {

void Load(benchmark::State& state, const DictionaryFile& file) {
  const CodePage codePage("UTF-8");
  for (auto _ : state) {
    // Declared inside the loop so that each pass fills an empty dictionary; the timing therefore
    // includes its construction and destruction.
    Dictionary dictionary;
    if (LoadDictionary(dictionary, file.path, codePage) != LoadStatus::Loaded) {
      state.SkipWithError(("cannot load " + file.path.string()).c_str());
      return;
    }
    benchmark::DoNotOptimize(dictionary);
  }
  state.SetLabel(file.description);
}

void BM_LoadDictionary_FullFile(benchmark::State& state) { Load(state, FullDictionary()); }

// Reads the same file as BM_Load_Floor, so the gap between the two is what the loader adds to
// reading and decoding.
void BM_Load_Bundled(benchmark::State& state) { Load(state, BundledDictionary()); }

// What any loader must do: read the file in the loader's pieces and decode it to UTF-16 with
// the same converter.
void BM_Load_Floor(benchmark::State& state) {
  const CodePage codePage("UTF-8");
  const std::string path = BundledDictionary().path.string();
  std::array<char, 65536> buffer{};
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      state.SkipWithError(("cannot open " + path).c_str());
      return;
    }
    // A piece can end inside a three-byte Hanja, so one decoder takes all pieces of a pass in
    // order, and Finish follows the last.
    StreamDecoder decoder(codePage);
    std::u16string decoded;
    std::size_t characters = 0;
    ssize_t count = 0;
    while ((count = read(fd, buffer.data(), buffer.size())) > 0) {
      // Emptied for each piece, so the text never grows to the whole file; only its length is
      // carried on in the total.
      decoded.clear();
      decoder.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)), decoded);
      characters += decoded.size();
    }
    decoded.clear();
    decoder.Finish(decoded);
    close(fd);
    // Using the total keeps the compiler from dropping the decoding as unused work.
    benchmark::DoNotOptimize(characters + decoded.size());
  }
  state.SetLabel(BundledDictionary().description);
}

}  // namespace

BENCHMARK(BM_LoadDictionary_FullFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_Bundled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace zolvane::bench
