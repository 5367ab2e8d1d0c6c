// How long the start-up fill and each command take, with the panel and dialogs as cheap recorders.

#include <benchmark/benchmark.h>

#include "int16_math.h"
#include "navigation_harness.h"

namespace {

using kravi::testing::World;

void Fill(benchmark::State& state) {
    for (auto _ : state) {
        kravi::AphorismTable table;
        kravi::FillAphorismTable(table);
        benchmark::DoNotOptimize(table);
    }
    // What the filled table holds: its slots and their texts.
    kravi::AphorismTable table;
    kravi::FillAphorismTable(table);
    std::size_t bytes = sizeof table;
    for (int i = 0; i <= kravi::MaxEntryIndex; ++i) bytes += table.Entry(i).value().size() * sizeof(char16_t);
    state.counters["table_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Fill);

// Each command, with the recorded captions and messages cleared now and then so memory stays flat.
template <typename Command>
void RunCommand(benchmark::State& state, Command command, kravi::RandomSource* random = nullptr) {
    World world(random);
    int runs = 0;
    for (auto _ : state) {
        command(world);
        if (++runs % 1024 == 0) {
            world.captions.clear();
            world.messages.clear();
            world.prompts.clear();
        }
    }
}

void StepForwardAndBack(benchmark::State& state) {
    RunCommand(state, [](World& world) {
        if (world.navigation.state().CoursePosition == 400) world.navigation.StepBack();
        world.navigation.StepForward();
    });
}
BENCHMARK(StepForwardAndBack);

void StepBackAtTheLimit(benchmark::State& state) {
    RunCommand(state, [](World& world) { world.navigation.StepBack(); });
}
BENCHMARK(StepBackAtTheLimit);

void GoToNumber(benchmark::State& state) {
    RunCommand(state, [](World& world) {
        world.answers.push_back(std::u16string{u"237"});
        world.navigation.GoToNumber();
    });
}
BENCHMARK(GoToNumber);

void ShowRandomEntry(benchmark::State& state) {
    kravi::ClockRandom random;
    RunCommand(state, [](World& world) { world.navigation.ShowRandomEntry(); }, &random);
}
BENCHMARK(ShowRandomEntry);

void TextToInt16(benchmark::State& state) {
    const std::u16string text = u" -12345 ";
    for (auto _ : state) benchmark::DoNotOptimize(kravi::TextToInt16(text));
}
BENCHMARK(TextToInt16);

}  // namespace
