// Smoke test of the gallery: every page renders through --screenshot on the offscreen platform.

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Runs the gallery program as a separate process and judges it from outside, by its exit code, its
// output and the pictures it writes. Most cases go through run(), which forces the offscreen
// platform and folds a crash or a hang into the exit code -1. The list of pages comes from the
// program itself, so a page added there is rendered here without a change to the test. Failing
// arguments must give the exit code 2 and leave no picture behind. The "Records" case starts its
// own process, because it needs a home folder of its own.
class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    void everyPageRenders();
    void unknownPageFails();
    void recordsScreenshotLeavesUserDataAlone();
    void germanChangesTheTexts();
    void unknownLanguageFails();

private:
    // Runs the gallery offscreen; returns its standard output, or with `withErrors` both streams.
    static QByteArray run(const QStringList &arguments, int *exitCode, bool withErrors = true);
};

// Blocks until the gallery ends. `exitCode` gets the program's own code, or -1 when it crashed,
// did not start or ran out of time, so -1 can't be mistaken for the 2 that the failure cases
// expect.
QByteArray TestGallery::run(const QStringList &arguments, int *exitCode, bool withErrors)
{
    QProcess process;
    // A copy of the test's own environment with one value replaced; the test process itself keeps
    // its platform.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // The suite runs once more in the dark theme (and on a screen scaled to 200 %).
    QStringList withTheme = arguments;
    if (qEnvironmentVariableIsSet("KIV_GALLERY_TEST_DARK"))
        withTheme << QStringLiteral("--dark");
    process.start(QStringLiteral(KIV_GALLERY_PATH), withTheme);
    // Gives up after 60 seconds. The second wait lets the killed process end before its QProcess
    // is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        *exitCode = -1;
        return {};
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QByteArray out = process.readAllStandardOutput();
    // Standard error follows standard output as a block; the two are not interleaved in the order
    // of writing.
    return withErrors ? out + process.readAllStandardError() : out;
}

void TestGallery::everyPageRenders()
{
    int rc = 0;
    // One page name per line. Standard error is left out, or a warning printed there would be
    // taken for the name of a page.
    const QStringList pages = QString::fromUtf8(run({QStringLiteral("--list-pages")}, &rc, false))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rc, 0);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    QVERIFY(pages.contains(QStringLiteral("Icons")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &page : pages) {
        const QString file = dir.filePath(page + QStringLiteral(".png"));
        const QByteArray output =
            run({QStringLiteral("--page"), page, QStringLiteral("--screenshot"), file}, &rc);
        // The gallery's own output becomes the failure message.
        QVERIFY2(rc == 0, output.constData());
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(page));
        // A lower bound rather than an exact size, since a scaled screen gives a larger picture.
        QVERIFY(image.width() >= 800 && image.height() >= 600);
        // A drawn window, not a blank image: many distinct colours.
        QSet<QRgb> colors;
        // Every third pixel in both directions is enough: an 800 x 600 picture gives 267 x 200 =
        // 53400 samples.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colors.insert(image.pixel(x, y));
        QVERIFY2(colors.size() > 8, qPrintable(page));
    }
}

void TestGallery::unknownPageFails()
{
    QTemporaryDir dir;
    int rc = 0;
    run({QStringLiteral("--page"), QStringLiteral("No such page"), QStringLiteral("--screenshot"),
         dir.filePath(QStringLiteral("x.png"))},
        &rc);
    // Exactly 2, not just any failure: a crash or a timeout would give -1.
    QCOMPARE(rc, 2);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.png"))));
}

// Record tables: with --screenshot the "Records" page works on a database of its own.
void TestGallery::recordsScreenshotLeavesUserDataAlone()
{
    // Stands in for the user's home. The picture goes there too, but beside the "data" folder, not
    // into it.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(env);
    const QString file = home.filePath(QStringLiteral("records.png"));
    process.start(QStringLiteral(KIV_GALLERY_PATH),
                  {QStringLiteral("--page"), QStringLiteral("Records"),
                   QStringLiteral("--screenshot"), file});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(!QImage(file).isNull());
    // The test never creates this folder, so its existence would mean that the gallery wrote user
    // data.
    QVERIFY(!QDir(home.filePath(QStringLiteral("data"))).exists());
}

// Translations: with --lang de the "Formatting" page shows the palette names in German (the
// colour combo box reads "Dunkelblau"), so its picture differs from the English one.
void TestGallery::germanChangesTheTexts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Indexed by the loop's bool: 0 holds the English picture, 1 the German one.
    QImage images[2];
    for (const bool german : {false, true}) {
        const QString file =
            dir.filePath(german ? QStringLiteral("de.png") : QStringLiteral("en.png"));
        QStringList arguments{QStringLiteral("--page"), QStringLiteral("Formatting"),
                              QStringLiteral("--screenshot"), file};
        if (german)
            arguments << QStringLiteral("--lang") << QStringLiteral("de");
        int rc = 0;
        const QByteArray output = run(arguments, &rc);
        QVERIFY2(rc == 0, output.constData());
        // The same words that unknownLanguageFails() expects for a language the gallery lacks.
        QVERIFY2(!output.contains("no translation"), output.constData());
        images[german] = QImage(file);
        QVERIFY(!images[german].isNull());
    }
    // Pictures of different sizes are unequal anyway; with equal sizes the next check shows that
    // the content differs.
    QCOMPARE(images[1].size(), images[0].size());
    QVERIFY(images[1] != images[0]);
}

void TestGallery::unknownLanguageFails()
{
    QTemporaryDir dir;
    int rc = 0;
    const QByteArray output =
        run({QStringLiteral("--lang"), QStringLiteral("xx"), QStringLiteral("--screenshot"),
             dir.filePath(QStringLiteral("x.png"))},
            &rc);
    QCOMPARE(rc, 2);
    QVERIFY(output.contains("no translation for xx"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.png"))));
}

// No QApplication is needed here: the windows live in the child process, and QImage works without
// one.
QTEST_GUILESS_MAIN(TestGallery)
#include "tst_gallery.moc"
