// One character typed into a list's filter, from the key press to the list repainted: the 606
// spells and the 762 items of the core rules campaign, drawn with their pictures.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "campaign/World.h"
#include "gui/common/IconList.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/ListFilter.h"
#include "model/Items.h"
#include "model/Spells.h"
#include "support/gui/GuiSession.h"

namespace {
int Argc = 1;
char Name[] = "listfilter_bench";
char* Argv[] = {Name, nullptr};

QApplication& Application() {
    static QApplication app(Argc, Argv);
    return app;
}

void Key(QWidget* field, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// Types "fir", then each iteration one more character ("e") and takes it back, each timed with
// the repaint it causes.
template <class List> void TypeOneCharacter(benchmark::State& state, const List& (*of)(const TWorld&)) {
    Application();
    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return state.SkipWithError("no core rules campaign");
    QWidget window;
    auto* box = new TDNDListBox(&window);
    box->setObjectName("Rows");
    box->SetShowNumberColumn(false);
    box->SetShowButtons(false);
    box->SetShowImages(true);
    box->SetImages(&ProgramIcons());
    box->SetList(&of(world));
    TListFilter* filter = nullptr;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(TListFilter::Wrap(box, &filter));
    window.resize(400, 800);
    window.show();
    QApplication::processEvents();
    filter->Field()->setText("fir");
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        typed ? Key(filter->Field(), Qt::Key_Backspace, QString()) : Key(filter->Field(), Qt::Key_E, "e");
        typed = !typed;
        QApplication::processEvents();
    }
    state.counters["rows"] = box->ListCount();
    box->SetList(nullptr);
}

const TBaseSpellList& Spells(const TWorld& w) { return w.Spells; }
const TItemList& Items(const TWorld& w) { return w.Items; }

void TypeIntoSpells(benchmark::State& state) { TypeOneCharacter(state, &Spells); }
void TypeIntoItems(benchmark::State& state) { TypeOneCharacter(state, &Items); }
BENCHMARK(TypeIntoSpells)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeIntoItems)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
