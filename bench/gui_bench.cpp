// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the number field, all the way: the change event, the
// conversion, and the answer line and the 115-line listing written into the
// real widgets (offscreen platform).
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTest>
#include <cstdlib>

#include "app/finder.h"
#include "app/main_unit.h"
#include "platform/application.h"
#include "platform/search_popup.h"

namespace {

// Each iteration types a key and takes it back: the time per keystroke.
void CountTwoKeystrokesPerIteration(benchmark::State& state) {
    state.counters["per_keystroke_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
}

void BM_KeystrokeDistanceAndLength(benchmark::State& state) {
    T_mainForm form;
    form.Show();
    for (int i = 0; i < form.CategoriesALComboBox->Count(); ++i)
        if (form.CategoriesALComboBox->Line(i) == "Distance and Length")
            form.CategoriesALComboBox->SetItemIndex(i);
    form.CategoriesALComboBoxChange(form.CategoriesALComboBox);
    QLineEdit* number = form.NumberALEdit->LineEdit();
    number->setText("1");
    number->end(false);
    for (auto _ : state) {
        QTest::keyClick(number, Qt::Key_5);          // "15": converts
        QTest::keyClick(number, Qt::Key_Backspace);  // "1": converts again
    }
    state.SetItemsProcessed(state.iterations() * 2);
    CountTwoKeystrokesPerIteration(state);
}
BENCHMARK(BM_KeystrokeDistanceAndLength)->Unit(benchmark::kMicrosecond);

// One keystroke in the finder: the resolver re-ranks and the popup repaints.
void BM_FinderKeystroke(benchmark::State& state) {
    T_mainForm form;
    form.Show();
    form.OpenFinder();
    TSearchPopup& popup = form.Finder()->Popup();
    QLineEdit* field = popup.Field();
    field->setText("kilo");
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_M);  // "kilom"
        popup.Widget()->repaint();
        QTest::keyClick(field, Qt::Key_Backspace);  // "kilo"
        popup.Widget()->repaint();
    }
    CountTwoKeystrokesPerIteration(state);
}
BENCHMARK(BM_FinderKeystroke)->Unit(benchmark::kMicrosecond);

// A whole query typed into the finder: the reader and the preview's answer.
void BM_FinderQueryKeystroke(benchmark::State& state) {
    T_mainForm form;
    form.Show();
    form.OpenFinder();
    TSearchPopup& popup = form.Finder()->Popup();
    QLineEdit* field = popup.Field();
    field->setText("2 cups flour to ");
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_G);
        popup.Widget()->repaint();
        QTest::keyClick(field, Qt::Key_Backspace);
        popup.Widget()->repaint();
    }
    CountTwoKeystrokesPerIteration(state);
}
BENCHMARK(BM_FinderQueryKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    app.Title = "Quorvel";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
