// Loads arbitrary text with RichTextEditWidget::setHtmlText(), then writes the compact HTML and
// reads it back twice. Every write must be well-formed markup, and what the editor wrote must
// come back byte for byte, as a host's text does that goes through an editor without an edit.

#include "../autotests/wellformedmarkup.h"

#include <richtext/richtexteditwidget.h>

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Fixture
{
    Fixture(int &argc, char **argv)
        : app(argc, argv)
        , editor(nullptr)
    {}

    QApplication app;
    KIV::Common::Widgets::RichTextEditWidget editor;
};

Fixture *fixture = nullptr;

void fail(const char *what, const QString &input, const QString &output)
{
    std::fprintf(stderr, "%s\n--- input\n%s\n--- output\n%s\n", what, input.toUtf8().constData(),
                 output.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's HTML reader warns about every odd attribute; printing them only slows the search.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Never destroyed: tearing Qt down at exit only makes its platform plugin report leaks.
    fixture = new Fixture(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Large inputs only slow the search down; the reader's cost is linear.
    if (size > 64 * 1024)
        return -1;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    auto &editor = fixture->editor;
    editor.setHtmlText(input);
    QString first;
    for (int write = 1; write <= 3; ++write) {
        const QString html = editor.getHtmlText();
        if (!TestUtil::isWellFormedMarkup(html))
            fail("malformed output", input, html);
        if (write == 1)
            first = html;
        else if (html != first)
            fail("output changed after reading it back", first, html);
        editor.setHtmlText(html);
    }
    return 0;
}
