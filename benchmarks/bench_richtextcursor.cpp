// Following the cursor: 3,000 NextBlock moves, each given to the editor with setTextCursor,
// through a 10,000-paragraph document of varied formats with a list every 50 paragraphs, the
// editor not shown; the floor is the same walk in a bare QTextEdit, measured in the same
// iterations. Prints the ratio.

#include "pairedmeasure.h"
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
#include <memory>
#include <vector>

namespace QtVersion = KIV::Common::Widgets::QtVersion;
using KIV::Common::Widgets::RichTextEditWidget;

namespace {

constexpr int Paragraphs = 10000;
constexpr int Moves = 3000;

// Neighbouring formats differ in a few properties each, as text edited by hand does.
std::vector<QTextCharFormat> charFormats()
{
    std::vector<QTextCharFormat> formats(8);
    formats[1].setFontWeight(QFont::Bold);
    formats[2].setFontItalic(true);
    formats[2].setForeground(QColor(Qt::red));
    QtVersion::replaceFormatFontFamily(formats[3], QStringLiteral("DejaVu Serif"));
    formats[3].setFontPointSize(14);
    formats[4].setFontUnderline(true);
    formats[4].setBackground(QColor(Qt::yellow));
    formats[5].setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    formats[5].setForeground(QColor(Qt::darkBlue));
    formats[6].setFontStrikeOut(true);
    formats[6].setFontPointSize(10);
    formats[7].setFontWeight(QFont::Bold);
    formats[7].setFontItalic(true);
    formats[7].setForeground(QColor(Qt::darkGreen));
    return formats;
}

// Paragraphs of one or two runs in varied formats and alignments; every 50th starts a list of
// five items.
std::unique_ptr<QTextDocument> walkedDocument()
{
    static const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                               Qt::AlignRight | Qt::AlignAbsolute,
                                               Qt::AlignJustify};
    auto document = std::make_unique<QTextDocument>();
    const std::vector<QTextCharFormat> formats = charFormats();
    QTextCursor cursor(document.get());
    QTextList *list = nullptr;
    for (int p = 0; p < Paragraphs; ++p) {
        if (p > 0)
            cursor.insertBlock(QTextBlockFormat(), formats[p % formats.size()]);
        QTextBlockFormat block;
        block.setAlignment(alignments[(p / 3) % 4]);
        cursor.setBlockFormat(block);
        if (p % 50 == 0) {
            QTextListFormat listFormat;
            listFormat.setStyle(static_cast<QTextListFormat::Style>(-1 - (p / 50) % 8));
            list = cursor.createList(listFormat);
        } else if (p % 50 < 5 && list != nullptr) {
            list->add(cursor.block());
        }
        cursor.insertText(QStringLiteral("Lorem ipsum "), formats[p % formats.size()]);
        if (p % 3 == 1)
            cursor.insertText(QStringLiteral("dolor sit"), formats[(p + 3) % formats.size()]);
    }
    return document;
}

// Moves the edit's cursor on by a paragraph, through setTextCursor, as a host following
// something does.
void walk(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    for (int i = 0; i < Moves; ++i) {
        cursor.movePosition(QTextCursor::NextBlock);
        edit->setTextCursor(cursor);
    }
}

void rewind(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    edit->setTextCursor(cursor);
}

void BM_FollowCursor(benchmark::State &state)
{
    const std::unique_ptr<QTextDocument> editorDocument = walkedDocument();
    const std::unique_ptr<QTextDocument> bareDocument = walkedDocument();
    RichTextEditWidget widget;
    QTextEdit *editorEdit = widget.findChild<QTextEdit *>();
    editorEdit->setDocument(editorDocument.get());
    QTextEdit bare;
    bare.setDocument(bareDocument.get());
    QCoreApplication::processEvents();
    PairedMeasure::measure(
        state, [&](bool measured) { rewind(measured ? editorEdit : &bare); },
        [&]() { walk(editorEdit); }, [&]() { walk(&bare); });
    if (editorEdit->textCursor().blockNumber() != Moves)
        state.SkipWithError("the editor's cursor did not walk");
    // Both documents go before the edits that show them.
    editorEdit->setDocument(new QTextDocument(editorEdit));
    bare.setDocument(new QTextDocument(&bare));
}

BENCHMARK(BM_FollowCursor)->Apply(PairedMeasure::paired)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return PairedMeasure::run(argc, argv, [](const RatioReporter &reporter) {
        const char *name = "BM_FollowCursor";
        if (!reporter.has(name))
            return;
        std::printf("\nFollowing the cursor, %d moves through %d paragraphs: editor %.3f %s, "
                    "bare QTextEdit %.3f ms, ratio %.2f (median of the repetitions; goal at "
                    "most 2x)\n",
                    Moves, Paragraphs, reporter.time(name), reporter.unit(name),
                    reporter.counter(name, "floor_us") / 1000.0, reporter.counter(name, "ratio"));
    });
}
