// Reading a colour text: the palette's constants at start-up, and a text that is rejected.
#include <benchmark/benchmark.h>

#include <string_view>

#include "ulmix/color.h"

namespace {

void BM_HexColor(benchmark::State& state, std::string_view text) {
  for (auto _ : state) benchmark::DoNotOptimize(ulmix::HexColor(text));
}

BENCHMARK_CAPTURE(BM_HexColor, Plain, std::string_view("#3F51B5"));
BENCHMARK_CAPTURE(BM_HexColor, Alpha, std::string_view("#000000bf"));
BENCHMARK_CAPTURE(BM_HexColor, Hyphens, std::string_view("01-02-03-04"));
BENCHMARK_CAPTURE(BM_HexColor, Rejected, std::string_view("#12345g"));

}  // namespace
