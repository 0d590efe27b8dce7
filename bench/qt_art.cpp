// Drawing the player's hand: eight cards as the rink window shows them on a
// 1920 × 1080 stage (12000 twips across the width, so 0.16 pixel per twip).
#include "art/picture_catalogue.h"
#include "qt/art/picture_library.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

using rondor::art::CardLanguage;

// Twips become pixels at this scale, so a hand card is lround(1980 × 0.16) = 317 by lround(3495 ×
// 0.16) = 559 pixels before the device pixel ratio is applied.
constexpr double pixelsPerTwip = 1920.0 / 12000.0;
const QSize handCard(int(std::lround(1980 * pixelsPerTwip)), int(std::lround(3495 * pixelsPerTwip)));
// Each pass draws these eight kinds once, so the items counted per iteration are eight.
constexpr std::array<int, 8> hand{30, 3, 17, 7, 19, 29, 33, 25}; // a mixed hand of eight

// The pixmap of each card is requested at the hand size and the given ratio; DoNotOptimize keeps
// the compiler from dropping a result that nothing reads.
void drawHand(rondor::qt::PictureLibrary& library, qreal dpr) {
    for (int kind : hand) {
        QPixmap pm = library.pixmap(rondor::art::cardKey(kind, CardLanguage::English), handCard, dpr);
        benchmark::DoNotOptimize(pm);
    }
}

// The argument is the device pixel ratio in hundredths, so 100 gives 1.0 and 200 gives 2.0;
// clearing before every pass makes each of the eight pixmaps be produced again.
void BM_HandColdCache(benchmark::State& state) {
    const qreal dpr = state.range(0) / 100.0;
    rondor::qt::PictureLibrary library;
    for (auto _ : state) {
        library.clear();
        drawHand(library, dpr);
    }
    state.SetItemsProcessed(state.iterations() * long(hand.size()));
}
BENCHMARK(BM_HandColdCache)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One untimed pass fills the library first, so the timed passes measure what repeated requests for
// the same cards cost.
void BM_HandWarmCache(benchmark::State& state) {
    const qreal dpr = state.range(0) / 100.0;
    rondor::qt::PictureLibrary library;
    drawHand(library, dpr);
    for (auto _ : state) drawHand(library, dpr);
    state.SetItemsProcessed(state.iterations() * long(hand.size()));
}
BENCHMARK(BM_HandWarmCache)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The puck carrier's icon and its blink frame, as the rink swaps them.
void BM_IconPairColdCache(benchmark::State& state) {
    rondor::qt::PictureLibrary library;
    // An icon is 855 twips square, so lround(136.8) = 137 pixels a side.
    const QSize size(int(std::lround(855 * pixelsPerTwip)), int(std::lround(855 * pixelsPerTwip)));
    for (auto _ : state) {
        library.clear();
        benchmark::DoNotOptimize(library.pixmap(rondor::art::iconKey(4), size, 1.0));
        benchmark::DoNotOptimize(library.pixmap(rondor::art::iconBlinkKey(4), size, 1.0));
    }
}
BENCHMARK(BM_IconPairColdCache)->Unit(benchmark::kMillisecond);

void BM_RinkColdCache(benchmark::State& state) {
    rondor::qt::PictureLibrary library;
    // The rink picture is lround(1279.2) = 1279 by 588 pixels.
    const QSize size(int(std::lround(7995 * pixelsPerTwip)), int(std::lround(3675 * pixelsPerTwip)));
    for (auto _ : state) {
        library.clear();
        benchmark::DoNotOptimize(library.pixmap("rink/normal", size, 1.0));
    }
}
BENCHMARK(BM_RinkColdCache)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is chosen only when none is set, and before QApplication is built,
    // because the platform plugin is picked when the application is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken the arguments it knows from argv, so only the benchmark's own
    // are left to check.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
