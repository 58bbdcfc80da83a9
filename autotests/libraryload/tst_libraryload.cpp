// Loading the library registers its icon bundle; unloading it removes the bundle again.
// This program is not linked against the library, so that it can load and unload it.

#include <QFile>
#include <QLibrary>
#include <QtTest>

class TestLibraryLoad : public QObject
{
    Q_OBJECT

private slots:
    void bundleFollowsTheLibrary();
};

void TestLibraryLoad::bundleFollowsTheLibrary()
{
    const QString bold = QStringLiteral(":/formatting/bold");
    QVERIFY(!QFile::exists(bold));

    QLibrary library(QStringLiteral(KIV_LIBRARY_PATH));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY(QFile::exists(bold));
    QVERIFY(QFile::exists(QStringLiteral(":/formatting/borders/all")));
    QVERIFY(QFile::exists(QStringLiteral(":/toolbarmanager/create")));

    QVERIFY(library.unload());
    QVERIFY(!QFile::exists(bold));
}

QTEST_GUILESS_MAIN(TestLibraryLoad)
#include "tst_libraryload.moc"
