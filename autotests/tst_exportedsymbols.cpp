// What the built library exports: its public classes, and none of the internal ones. Read from
// the dynamic symbol table of the ELF file, as the dynamic linker of a host sees it.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cxxabi.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>

namespace {

// Copies a T out of the file's bytes, or returns false and leaves `out` untouched when it would
// run past the end. The offsets come from the file itself, so each structure is read through here.
template <typename T>
bool readAt(const QByteArray &data, quint64 offset, T *out)
{
    // The offset is compared first so that the subtraction cannot wrap. With 100 bytes of data and
    // offset 90, 10 bytes are left, and a 24-byte Elf64_Sym is refused.
    if (offset > quint64(data.size()) || sizeof(T) > quint64(data.size()) - offset)
        return false;
    // Copied rather than cast, since nothing guarantees that the offset is aligned for T.
    std::memcpy(out, data.constData() + offset, sizeof(T));
    return true;
}

// Falls back to the name as it stands when it is not a mangled C++ name, as with extern "C"
// functions.
QString demangled(const char *name)
{
    int status = 0;
    char *text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString result = QString::fromUtf8(status == 0 && text ? text : name);
    // __cxa_demangle allocates the text with malloc and leaves it to the caller. The QString
    // already holds its own copy, and freeing a null pointer does nothing.
    std::free(text);
    return result;
}

// The demangled names of the symbols the library defines with default or protected visibility
// in its dynamic symbol table; `error` tells why the file could not be read.
QStringList exportedSymbols(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray data = file.readAll();
    Elf64_Ehdr header;
    // readAt must come first: the header is uninitialised until it succeeds. The entry size is
    // checked because `section` steps through the table by sizeof(Elf64_Shdr).
    if (!readAt(data, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr)) {
        *error = QStringLiteral("not a 64-bit ELF file");
        return {};
    }
    auto section = [&](quint64 index, Elf64_Shdr *out) {
        return readAt(data, header.e_shoff + index * sizeof(Elf64_Shdr), out);
    };

    QStringList names;
    bool found = false;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr symbols;
        Elf64_Shdr strings;
        if (!section(i, &symbols) || symbols.sh_type != SHT_DYNSYM)
            continue;
        // sh_link of a symbol table is the index of the section that holds its names.
        if (!section(symbols.sh_link, &strings) || symbols.sh_entsize != sizeof(Elf64_Sym)) {
            *error = QStringLiteral("broken dynamic symbol table");
            return {};
        }
        found = true;
        for (quint64 n = 0; n < symbols.sh_size / sizeof(Elf64_Sym); ++n) {
            Elf64_Sym symbol;
            // st_name is an offset into the string section, so it has to lie below that section's
            // size.
            if (!readAt(data, symbols.sh_offset + n * sizeof(Elf64_Sym), &symbol) ||
                symbol.st_name >= strings.sh_size) {
                *error = QStringLiteral("broken symbol %1").arg(n);
                return {};
            }
            const int bind = ELF64_ST_BIND(symbol.st_info);
            const int visibility = ELF64_ST_VISIBILITY(symbol.st_other);
            // Skips what a host cannot link against: undefined symbols, which the library imports,
            // local ones, and those with hidden or internal visibility.
            if (symbol.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK) ||
                (visibility != STV_DEFAULT && visibility != STV_PROTECTED))
                continue;
            const quint64 at = strings.sh_offset + symbol.st_name;
            // `demangled` reads up to a terminating null, so one must exist before the data ends.
            // The first test also keeps the length given to memchr above zero.
            if (at >= quint64(data.size()) ||
                !std::memchr(data.constData() + at, 0, size_t(data.size() - at))) {
                *error = QStringLiteral("broken name of symbol %1").arg(n);
                return {};
            }
            names << demangled(data.constData() + at);
        }
    }
    // A table that is present but exports nothing gives an empty list without an error, which is
    // why initTestCase checks for both.
    if (!found)
        *error = QStringLiteral("no dynamic symbol table");
    return names;
}

// Symbols of the class itself: its members, vtable, typeinfo and thunks, not functions that
// merely take it as an argument.
QStringList symbolsOfClass(const QStringList &symbols, const QString &className)
{
    // The name must start the text or follow a space, and then end it or go on with "::". So
    // "vtable for X" and "X::f()" match, while "g(X*)" does not, because a bracket comes before
    // the X.
    const QRegularExpression own(QStringLiteral("(^|\\s)") + QRegularExpression::escape(className) +
                                 QStringLiteral("(::|$)"));
    return symbols.filter(own);
}

} // namespace

class TestExportedSymbols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publicClassesAreExported_data();
    void publicClassesAreExported();
    void internalClassesAreHidden_data();
    void internalClassesAreHidden();

private:
    QStringList symbols;
};

void TestExportedSymbols::initTestCase()
{
    QString error;
    symbols = exportedSymbols(QStringLiteral(KIV_LIBRARY_PATH), &error);
    // A failure here makes Qt Test skip the test functions, so none of them runs on an incomplete
    // list.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!symbols.isEmpty());
}

void TestExportedSymbols::publicClassesAreExported_data()
{
    QTest::addColumn<QString>("symbol");
    const QString ns = QStringLiteral("KIV::Common::Widgets::EnhancedMainWindow::");
    // The whole demangled text is compared, so the parameter types and their spacing must be
    // spelled exactly as the demangler writes them.
    QTest::newRow("EnhancedMainWindow")
        << ns + QStringLiteral("EnhancedMainWindow::addPinnableWidget(QWidget*, "
                               "Qt::DockWidgetArea)");
    QTest::newRow("EnhancedMainWindow meta-object")
        << ns + QStringLiteral("EnhancedMainWindow::staticMetaObject");
    QTest::newRow("PinnableDockWidget")
        << ns + QStringLiteral("PinnableDockWidget::togglePinned()");
    QTest::newRow("PinnableDockWidget signal")
        << ns + QStringLiteral("PinnableDockWidget::pinStateChanged(bool)");
}

void TestExportedSymbols::publicClassesAreExported()
{
    QFETCH(QString, symbol);
    QVERIFY2(symbols.contains(symbol), qPrintable(symbol));
}

void TestExportedSymbols::internalClassesAreHidden_data()
{
    QTest::addColumn<QString>("className");
    const QString ns = QStringLiteral("KIV::Common::Widgets::EnhancedMainWindow::");
    for (const char *name : {"PinnableTitleBarWidget", "PinnableToolBar", "PinnableToolButton"})
        QTest::newRow(name) << ns + QLatin1String(name);
}

void TestExportedSymbols::internalClassesAreHidden()
{
    QFETCH(QString, className);
    const QStringList leaked = symbolsOfClass(symbols, className);
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
    // The check itself finds what it looks for.
    QVERIFY(!symbolsOfClass({QStringLiteral("vtable for ") + className,
                             className + QStringLiteral("::staticMetaObject")},
                            className)
                 .isEmpty());
}

// Reading a file needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestExportedSymbols)
#include "tst_exportedsymbols.moc"
