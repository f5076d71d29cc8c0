// The heap that the dictionary's index takes, against that of the table it indexes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench_dictionaries.h"
#include "dictionary/load_dictionary.h"

namespace zolvane::bench {
namespace {

// Both the chunks of the heap proper and those that malloc maps on their own.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The table and index as the Dictionary counts them (the capacity of each of its buffers), and
// the heap that the loaded Dictionary holds by malloc's count, which the two should make up.
void BM_Memory_IndexAgainstTable(benchmark::State& state) {
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    Dictionary dictionary;
    LoadDictionary(dictionary, BundledDictionary().path, CodePage("UTF-8"));
    state.counters["heap_bytes"] = static_cast<double>(HeapInUse() - before);
    state.counters["table_bytes"] = static_cast<double>(dictionary.TableBytes());
    state.counters["index_bytes"] = static_cast<double>(dictionary.IndexBytes());
  }
  state.SetLabel(BundledDictionary().description);
}

}  // namespace

BENCHMARK(BM_Memory_IndexAgainstTable)->Iterations(1);

}  // namespace zolvane::bench
