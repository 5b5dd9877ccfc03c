// The object list box with 700 spells and their icons: a full repaint of the visible page, and one
// scroll step (move the list by a row and repaint). Runs off screen.
//   build/<dir>/bench/listbox_bench [--benchmark_filter=...]
// Set QT_SCALE_FACTOR=2 to measure a high-density screen.
// Targets: PaintPage under 2 ms, ScrollStep under 2 ms (a frame is 16 ms).
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "gui/common/IconList.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/SampleIcons.h"
#include "gui/widgets/SampleLists.h"

namespace {

// 700 spells with icons in a list box of 12 visible rows, as the spells page shows them.
struct TSpellsPage {
    QTemporaryDir Folder;
    TIconList Icons;
    TSampleList Spells;
    TDNDListBox Box;
    QImage Target;

    TSpellsPage() {
        if (!WriteAtlas(Folder.path(), 3, 60) || !Icons.LoadFromFolder(Folder.path().toStdString()))
            qFatal("cannot write the sample icons");
        FillSpells(Spells, 700);
        Box.resize(250, 12 * TDNDListBox::RowHeight + 2);
        Box.SetShowImages(true);
        Box.SetShowNumberColumn(false);
        Box.SetShowButtons(false);
        Box.SetImages(&Icons);
        Box.SetList(&Spells.List);
        Box.show();
        const qreal ratio = Box.devicePixelRatioF();
        Target = QImage(Box.viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        Target.setDevicePixelRatio(ratio);
    }
    void Paint() { Box.viewport()->render(&Target); }
};

TSpellsPage& Page() {
    static TSpellsPage page;
    return page;
}

void PaintPage(benchmark::State& state) {
    TSpellsPage& page = Page();
    page.Box.SetTopIndex(300);
    for (auto _ : state) {
        page.Paint();
        benchmark::DoNotOptimize(page.Target.constBits());
    }
}
BENCHMARK(PaintPage)->Unit(benchmark::kMicrosecond);

void ScrollStep(benchmark::State& state) {
    TSpellsPage& page = Page();
    int top = 0;
    for (auto _ : state) {
        top = (top + 1) % (page.Box.MaxScroll() + 1);
        page.Box.SetTopIndex(top);
        page.Paint();
        benchmark::DoNotOptimize(page.Target.constBits());
    }
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
