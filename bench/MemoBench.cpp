// The text panel taking a help text and laying it out, until the panel could be painted: one
// line of 0.1, 1 and 4 MB without a blank (the panel's capacity is 4 Mi units), against the
// same sizes of words, and against a plain QPlainTextEdit with the same text and font; and
// one more pointer line added and painted in a panel of thousands, all in one run on Qt's offscreen platform unless a display is set.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/vcl/FontMapping.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Platform.h"
#include "platform/vcl/QtText.h"

namespace {

class TPanelForm : public bajty::vcl::TForm {
public:
    std::u16string ClassName() const override { return u"TPanelForm"; }
};

std::u16string Text(bool words, std::size_t units) {
    std::u16string text;
    if (!words) return std::u16string(units, u'ž');
    while (text.size() < units) text += u"paměť bajt ";
    text.resize(units);
    return text;
}

// Everything Qt needs before the panel's first paragraph can be painted.
void LaidOut(QPlainTextEdit* edit) {
    QTextDocument* document = edit->document();
    document->documentLayout()->blockBoundingRect(document->firstBlock());
    benchmark::DoNotOptimize(document->firstBlock().layout()->lineCount());
}

// The panel as the window has it: 777 x 337, "Courier", word wrap; the form is shown.
bajty::vcl::TMemo* WindowPanel(TPanelForm& form) {
    auto* memo = new bajty::vcl::TMemo(&form);
    memo->SetParent(&form);
    memo->SetBounds(8, 216, 777, 337);
    memo->Font().SetName(u"Courier");
    form.SetClientWidth(800);
    form.SetClientHeight(600);
    form.Show();
    return memo;
}

void BM_PanelTakesText(benchmark::State& state, bool words) {
    TPanelForm form;
    auto* memo = WindowPanel(form);
    QApplication::processEvents();
    const std::u16string text = Text(words, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        memo->Lines().SetText(text);
        LaidOut(memo->TextEdit());
        state.PauseTiming();
        state.counters["lines"] = memo->TextEdit()->document()->firstBlock().layout()->lineCount();
        memo->Lines().SetText(u"");
        state.ResumeTiming();
    }
}

// The same text in a plain QPlainTextEdit of the same size and font, wrapping as Qt does.
void BM_PlainEditTakesText(benchmark::State& state, bool words) {
    QPlainTextEdit edit;
    edit.resize(777, 337);
    edit.setFont(bajty::vcl::QtFont(bajty::vcl::TFontData{u"Courier", -11, bajty::vcl::clWindowText, 0}));
    edit.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit.show();
    QApplication::processEvents();
    const QString text = bajty::vcl::ToQString(Text(words, static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        edit.setPlainText(text);
        LaidOut(&edit);
        state.PauseTiming();
        state.counters["lines"] = edit.document()->firstBlock().layout()->lineCount();
        edit.clear();
        state.ResumeTiming();
    }
}

// A help text and thousands of pointer lines, then one more line added and the panel painted.
void BM_PanelAddsAndPaints(benchmark::State& state) {
    TPanelForm form;
    auto* memo = WindowPanel(form);
    memo->Lines().SetText(Text(true, 3000));
    const std::u16string line = u"Pointer ukazuje na adresu: $40561000";
    for (int i = 0; i < state.range(0); ++i) memo->Lines().Add(line);
    while (!form.Surface()->windowHandle()->isExposed()) QApplication::processEvents();
    // The text is painted by the editor's viewport, which a repaint of the editor leaves alone.
    for (auto _ : state) {
        memo->Lines().Add(line);
        memo->TextEdit()->viewport()->repaint();
    }
}

BENCHMARK(BM_PanelAddsAndPaints)->Arg(5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 0.1 MB, 1 MB and 4 Mi units; one long line in the plain edit only up to 0.1 MB, since Qt
// takes time in the square of its length there (1 MB: some 25 s).
BENCHMARK_CAPTURE(BM_PanelTakesText, one_line, false)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PanelTakesText, words, true)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PlainEditTakesText, one_line, false)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlainEditTakesText, words, true)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bajty::vcl::TPlatformStartup platform(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
