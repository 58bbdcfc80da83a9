// RichTextEditWidget's costs beside what a host would otherwise pay, in one run:
//  - html/<paragraphs>: getHtmlText() against QTextDocument::toHtml() on the same document and
//    against the floor, toPlainText(), on generated documents of mixed formatting and lists;
//  - cursor/<paragraphs>: moving the cursor one paragraph on through a document whose format
//    changes at every step (so the toolbar follows every time) against a bare QTextEdit.
// The program ends with the ratios and the output sizes.

#include "ratioreporter.h"

#include "qtversion.h"
#include <richtext/richtexteditwidget.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QtVersion = KIV::Common::Widgets::QtVersion;
using KIV::Common::Widgets::RichTextEditWidget;

namespace {

// The character formats the generated documents cycle through; neighbours differ in a few
// properties each, as text edited by hand does.
std::vector<QTextCharFormat> charFormats()
{
    // formats[0] has no property set, so runs that use it fall back to the document's defaults.
    // Both generators take their indexes modulo the vector's size, so the table can grow without
    // changes there.
    std::vector<QTextCharFormat> formats(8);
    formats[1].setFontWeight(QFont::Bold);
    formats[2].setFontWeight(QFont::Bold);
    formats[2].setFontItalic(true);
    formats[2].setFontPointSize(12);
    formats[3].setFontItalic(true);
    formats[3].setForeground(QColor(Qt::red));
    QtVersion::replaceFormatFontFamily(formats[4], QStringLiteral("DejaVu Serif"));
    formats[4].setFontPointSize(14);
    formats[5].setFontUnderline(true);
    formats[5].setFontStrikeOut(true);
    formats[6].setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    formats[6].setForeground(QColor(Qt::darkBlue));
    formats[7].setVerticalAlignment(QTextCharFormat::AlignSubScript);
    formats[7].setFontOverline(true);
    QtVersion::replaceFormatFontFamily(formats[7], QStringLiteral("MS Shell Dlg 2"));
    formats[7].setFontPointSize(10);
    return formats;
}

// AlignAbsolute keeps left and right as physical sides; without it they are mirrored in
// right-to-left text.
const Qt::Alignment Alignments[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                    Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};

// Paragraphs of two to four runs; every tenth paragraph starts a list of four items, every
// seventh holds a soft line break, every thirteenth is empty.
std::unique_ptr<QTextDocument> mixedDocument(int paragraphs)
{
    auto document = std::make_unique<QTextDocument>();
    const std::vector<QTextCharFormat> formats = charFormats();
    // The ampersand and the angle brackets give an HTML writer characters that it has to escape.
    const QStringList words = {QStringLiteral("Lorem"), QStringLiteral("ipsum & dolor"),
                               QStringLiteral("sit <amet>"), QStringLiteral("consectetur"),
                               QStringLiteral("adipiscing elit, sed do")};
    QTextCursor cursor(document.get());
    QTextList *list = nullptr;
    for (int p = 0; p < paragraphs; ++p) {
        // A new QTextDocument already holds one empty block, which paragraph 0 takes; inserting
        // there too would leave one block more than there are paragraphs.
        if (p > 0)
            cursor.insertBlock();
        // insertBlock() hands on the previous paragraph's block format, list membership included.
        // Setting a fresh one drops it, so paragraphs 4 to 9 of each ten stay out of the list. It
        // has to come before createList() and add(), or it would undo them.
        QTextBlockFormat block;
        block.setAlignment(Alignments[p % 4]);
        cursor.setBlockFormat(block);
        if (p % 10 == 0) {
            QTextListFormat listFormat;
            // The built-in styles run from ListDisc at -1 down to ListUpperRoman at -8: paragraph
            // 0 gives -1, paragraph 70 gives -8 and paragraph 80 is back at -1.
            listFormat.setStyle(static_cast<QTextListFormat::Style>(-1 - (p / 10) % 8));
            list = cursor.createList(listFormat);
        } else if (p % 10 < 4 && list != nullptr) {
            list->add(cursor.block());
        }
        // The list step has already run, so an empty paragraph can still be an item: paragraph 12
        // is the empty third item of its list.
        if (p % 13 == 12)
            continue;
        const int runs = 2 + p % 3;
        for (int r = 0; r < runs; ++r) {
            QString text = words[(p + r) % words.size()] + QLatin1Char(' ');
            if (p % 7 == 3 && r == 1)
                text += QChar(QChar::LineSeparator);
            // 3 and 8 share no factor, so the first run's format passes through all eight in eight
            // paragraphs. Paragraph 0 uses formats 0 and 1, paragraph 1 uses 3, 4 and 5, paragraph
            // 2 uses 6, 7, 0 and 1.
            cursor.insertText(text, formats[(p * 3 + r) % formats.size()]);
        }
    }
    return document;
}

// One word per paragraph, the format, alignment and list membership changing at every one.
std::unique_ptr<QTextDocument> steppedDocument(int paragraphs)
{
    auto document = std::make_unique<QTextDocument>();
    const std::vector<QTextCharFormat> formats = charFormats();
    QTextCursor cursor(document.get());
    QTextList *list = nullptr;
    for (int p = 0; p < paragraphs; ++p) {
        if (p > 0)
            cursor.insertBlock();
        QTextBlockFormat block;
        block.setAlignment(Alignments[p % 4]);
        cursor.setBlockFormat(block);
        // Odd paragraphs are items and even ones are not, so each step enters or leaves a list.
        // Paragraphs 1, 3 and 5 share a list and paragraph 7 starts the next.
        if (p % 2 == 1) {
            if (list == nullptr || p % 6 == 1) {
                QTextListFormat listFormat;
                listFormat.setStyle(static_cast<QTextListFormat::Style>(-1 - (p / 6) % 8));
                list = cursor.createList(listFormat);
            } else {
                list->add(cursor.block());
            }
        }
        cursor.insertText(QStringLiteral("word"), formats[p % formats.size()]);
    }
    return document;
}

// Documents and editors, built once and shared by the cases of the same size.
struct HtmlCase
{
    explicit HtmlCase(int paragraphs)
        : document(mixedDocument(paragraphs))
        , widget(nullptr)
    {
        widget.findChild<QTextEdit *>()->setDocument(document.get());
    }

    // Declared before the widget so that it is destroyed after it; setDocument() does not take
    // ownership.
    std::unique_ptr<QTextDocument> document;
    RichTextEditWidget widget;
};

struct CursorCase
{
    // Each edit gets its own document with equal content, because a QTextDocument has a single
    // layout, which two edits of different sizes would both drive.
    explicit CursorCase(int paragraphs)
        : editorDocument(steppedDocument(paragraphs))
        , bareDocument(steppedDocument(paragraphs))
        , widget(nullptr)
    {
        editorEdit = widget.findChild<QTextEdit *>();
        editorEdit->setDocument(editorDocument.get());
        bare.setDocument(bareDocument.get());
        widget.resize(900, 400);
        bare.resize(900, 400 - 40);
        widget.show();
        bare.show();
        // Handles the pending show, layout and paint events now, so that the first timed moves do
        // not pay for them.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QTextDocument> editorDocument;
    std::unique_ptr<QTextDocument> bareDocument;
    RichTextEditWidget widget;
    QTextEdit *editorEdit = nullptr;
    QTextEdit bare;
};

// A function's static is destroyed after main() returns, when the QApplication is gone. The cases
// hold widgets, so main() empties this map and cursorCases() while the application still exists.
std::map<int, std::unique_ptr<HtmlCase>> &htmlCases()
{
    static std::map<int, std::unique_ptr<HtmlCase>> cases;
    return cases;
}

std::map<int, std::unique_ptr<CursorCase>> &cursorCases()
{
    static std::map<int, std::unique_ptr<CursorCase>> cases;
    return cases;
}

// operator[] leaves a null pointer for a new size, which marks the case as not built yet. The
// library may call a benchmark function several times while it settles the iteration count; the
// map saves generating the document again on each call.
HtmlCase &htmlCase(int paragraphs)
{
    auto &slot = htmlCases()[paragraphs];
    if (!slot)
        slot = std::make_unique<HtmlCase>(paragraphs);
    return *slot;
}

// Both cursor benchmarks of a size share this case but move different edits, so neither disturbs
// the other's position.
CursorCase &cursorCase(int paragraphs)
{
    auto &slot = cursorCases()[paragraphs];
    if (!slot)
        slot = std::make_unique<CursorCase>(paragraphs);
    return *slot;
}

// `write` takes the case and returns the string. The case is fetched before the loop, outside the
// timing; freeing the string is timed, as it dies inside the iteration.
template <typename Write>
void writeHtml(benchmark::State &state, int paragraphs, Write write)
{
    HtmlCase &c = htmlCase(paragraphs);
    qsizetype chars = 0;
    for (auto _ : state) {
        const QString out = write(c);
        chars = out.size();
        benchmark::DoNotOptimize(out.constData());
    }
    state.counters["chars"] = double(chars);
    // With paragraphs as items, the reported rate is paragraphs per second and can be compared
    // between sizes.
    state.SetItemsProcessed(state.iterations() * paragraphs);
}

// Starts wherever the previous call left the cursor, as the edit outlives the call. With 1000
// paragraphs a full round is 999 NextBlock moves and one jump to Start.
void stepThrough(benchmark::State &state, QTextEdit *edit)
{
    const int last = edit->document()->blockCount() - 1;
    for (auto _ : state) {
        // NextBlock goes nowhere from the last block, so without the wrap the remaining iterations
        // would time moves that do not happen.
        if (edit->textCursor().blockNumber() == last)
            edit->moveCursor(QTextCursor::Start);
        else
            edit->moveCursor(QTextCursor::NextBlock);
    }
    state.SetItemsProcessed(state.iterations());
}

void registerAll()
{
    // The lambdas capture the size by value because they run after this loop has ended. Documents
    // are built when a case first runs, so sizes that are filtered out cost nothing. The names
    // must match those printRatios() puts together.
    for (const int paragraphs : {1000, 10000, 100000}) {
        const std::string base = "html/" + std::to_string(paragraphs) + "/";
        benchmark::RegisterBenchmark((base + "getHtmlText").c_str(), [paragraphs](auto &s) {
            writeHtml(s, paragraphs, [](HtmlCase &c) { return c.widget.getHtmlText(); });
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "toHtml").c_str(), [paragraphs](auto &s) {
            writeHtml(s, paragraphs, [](HtmlCase &c) { return c.document->toHtml(); });
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((base + "toPlainText").c_str(), [paragraphs](auto &s) {
            writeHtml(s, paragraphs, [](HtmlCase &c) { return c.document->toPlainText(); });
        })->Unit(benchmark::kMillisecond);
    }
    for (const int paragraphs : {1000, 100000}) {
        const std::string size = std::to_string(paragraphs);
        benchmark::RegisterBenchmark(("cursor/" + size + "/RichTextEditWidget").c_str(),
                                     [paragraphs](benchmark::State &s) {
                                         stepThrough(s, cursorCase(paragraphs).editorEdit);
                                     })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("cursor/" + size + "/QTextEdit").c_str(),
            [paragraphs](benchmark::State &s) { stepThrough(s, &cursorCase(paragraphs).bare); })
            ->Unit(benchmark::kMicrosecond);
    }
}

// The HTML writer against QTextDocument's own and the floor of writing the plain text, and the
// editor's cursor moves against a bare QTextEdit's.
void printRatios(const RatioReporter &reporter)
{
    std::printf("\n%-28s %12s %12s %12s %10s %12s\n", "html", "getHtmlText", "toHtml",
                "toPlainText", "speed-up", "over floor");
    for (const int paragraphs : {1000, 10000, 100000}) {
        const std::string base = "html/" + std::to_string(paragraphs) + "/";
        const double ours = reporter.time(base + "getHtmlText");
        const double qt = reporter.time(base + "toHtml");
        const double floor = reporter.time(base + "toPlainText");
        // A size is printed when all three times are positive, which also keeps the divisions
        // below from dividing by zero.
        if (ours <= 0 || qt <= 0 || floor <= 0)
            continue;
        const auto chars = [&](const char *writer) {
            return reporter.counter(base + writer, "chars");
        };
        // With times of 20, 50 and 10 the speed-up is 50 / 20 = 2.50x, where higher is better, and
        // the cost over the floor is 20 / 10 = 2.00x, where lower is better.
        std::printf("%-28s %10.3fms %10.3fms %10.3fms %9.2fx %11.2fx\n",
                    (std::to_string(paragraphs) + " paragraphs").c_str(), ours, qt, floor,
                    qt / ours, ours / floor);
        // The percentage is getHtmlText()'s length against toHtml()'s: 600 characters against 1000
        // give 60.00%.
        std::printf("%-28s %12.0f %12.0f %12.0f %9.2f%%\n", "  output (chars)",
                    chars("getHtmlText"), chars("toHtml"), chars("toPlainText"),
                    100.0 * chars("getHtmlText") / chars("toHtml"));
    }
    std::printf("\n%-28s %12s %12s %10s\n", "cursor move", "editor (us)", "QTextEdit", "ratio");
    for (const int paragraphs : {1000, 100000}) {
        const std::string base = "cursor/" + std::to_string(paragraphs) + "/";
        const double ours = reporter.time(base + "RichTextEditWidget");
        const double bare = reporter.time(base + "QTextEdit");
        if (ours <= 0 || bare <= 0)
            continue;
        // Here the editor's time is the numerator, so a ratio above 1 means it is slower than the
        // bare edit.
        std::printf("%-28s %12.2f %12.2f %9.2fx\n",
                    (std::to_string(paragraphs) + " paragraphs").c_str(), ours, bare, ours / bare);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // QApplication reads the variable in its constructor, so it has to be set first; a platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argv, and this takes out the benchmark
    // library's.
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    cursorCases().clear();
    htmlCases().clear();
    return 0;
}
