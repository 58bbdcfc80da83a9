// What a public header may show a host: other public headers and Qt's, no internal type, no
// friend, and for an exported class nothing but its private part, so that the layout of every
// exported class stays the same between releases of one major version.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString sourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The text without comments and string literals, which may mention anything.
QString codeOf(QString text)
{
    static const QRegularExpression comments(
        QStringLiteral("/\\*.*?\\*/|//[^\\n]*|\"(?:[^\"\\\\\\n]|\\\\.)*\""),
        QRegularExpression::DotMatchesEverythingOption);
    return text.replace(comments, QStringLiteral(" "));
}

QStringList headersBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Names of the classes and structs that internal headers define.
QSet<QString> internalTypes()
{
    QSet<QString> names;
    static const QRegularExpression definition(
        QStringLiteral("\\b(?:class|struct)\\s+(?:\\w+\\s+)?(\\w+)\\s*(?:final\\s*)?[:{]"));
    const QString src = QStringLiteral(KIV_SOURCE_DIR);
    for (const QString &header : headersBelow(src)) {
        const QString code = codeOf(sourceText(src + QLatin1Char('/') + header));
        for (auto it = definition.globalMatch(code); it.hasNext();)
            names.insert(it.next().captured(1));
    }
    return names;
}

// The declarations directly in the body of each exported class, statement by statement: what
// sits in nested braces (inline bodies, enums, nested types) is left out.
QHash<QString, QStringList> exportedClassStatements(const QString &code)
{
    QHash<QString, QStringList> classes;
    static const QRegularExpression head(
        QStringLiteral("\\bclass\\s+KIVCOMMONWIDGETS_EXPORT\\s+(\\w+)\\b[^;{]*\\{"));
    for (auto it = head.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QStringList statements;
        QString statement;
        int depth = 1;
        for (int i = match.capturedEnd(); i < code.size() && depth > 0; ++i) {
            const QChar c = code.at(i);
            if (c == QLatin1Char('{')) {
                ++depth;
            } else if (c == QLatin1Char('}')) {
                --depth;
                if (depth == 1)
                    statement.clear(); // an inline body or a nested type ends
            } else if (depth == 1) {
                if (c == QLatin1Char(';')) {
                    statements << statement.simplified();
                    statement.clear();
                } else {
                    statement += c;
                }
            }
        }
        classes.insert(match.captured(1), statements);
    }
    return classes;
}

// A pure virtual function, or a special member an interface defaults or deletes.
bool declaresNoState(const QString &statement)
{
    return statement.endsWith(QLatin1String("= 0")) ||
           statement.endsWith(QLatin1String("= default")) ||
           statement.endsWith(QLatin1String("= delete"));
}

} // namespace

class TestPublicHeaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shape_data();
    void shape();

private:
    QSet<QString> internal;
};

void TestPublicHeaders::initTestCase()
{
    internal = internalTypes();
    // The reader must find what it is meant to keep out.
    QVERIFY(internal.contains(QStringLiteral("DockController")));
}

void TestPublicHeaders::shape_data()
{
    QTest::addColumn<QString>("header");
    const QStringList headers = headersBelow(QStringLiteral(KIV_INCLUDE_DIR));
    QVERIFY(headers.size() > 40);
    for (const QString &header : headers)
        QTest::newRow(qPrintable(header)) << header;
}

void TestPublicHeaders::shape()
{
    QFETCH(QString, header);
    const QDir include(QStringLiteral(KIV_INCLUDE_DIR));
    const QString text = sourceText(include.filePath(header));
    QVERIFY(!text.isEmpty());

    // Includes: the library's public headers by their installed path, Qt's and the standard
    // library's; never a quoted include, which could reach into the sources.
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*(\\S+)"),
                                                QRegularExpression::MultilineOption);
    for (auto it = includeLine.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        QVERIFY2(target.startsWith(QLatin1Char('<')), qPrintable(target));
        const QString path = target.mid(1, target.size() - 2);
        const bool qt = path.startsWith(QLatin1Char('Q'));
        const bool standard = !path.contains(QLatin1Char('.')) && !path.contains(QLatin1Char('/'));
        QVERIFY2(qt || standard || include.exists(path),
                 qPrintable(target + QStringLiteral(" is not a public header")));
    }

    const QString code = codeOf(text);
    static const QRegularExpression word(QStringLiteral("\\b\\w+\\b"));
    for (auto it = word.globalMatch(code); it.hasNext();) {
        const QString name = it.next().captured(0);
        QVERIFY2(name != QLatin1String("friend"), "declares a friend");
        QVERIFY2(!internal.contains(name),
                 qPrintable(name + QStringLiteral(" is an internal type")));
    }

    // An exported class holds its private part and nothing else.
    static const QRegularExpression notData(QStringLiteral(
        "\\(|^(?:using|typedef|enum|class|struct|static|Q_OBJECT|Q_GADGET|friend)\\b"));
    static const QRegularExpression access(
        QStringLiteral("\\b(?:public|protected|private|Q_SIGNALS|Q_SLOTS)\\s*:"));
    // Macros that end without a semicolon would run into the next declaration.
    static const QRegularExpression macros(QStringLiteral(
        "\\b(?:Q_OBJECT|Q_GADGET)\\b|\\b(?:Q_PROPERTY|Q_ENUMS?|Q_FLAGS?|Q_DISABLE_COPY\\w*|"
        "Q_DECLARE_\\w+|Q_INTERFACES|Q_CLASSINFO)\\s*\\((?:[^()]|\\([^()]*\\))*\\)"));
    const auto classes =
        exportedClassStatements(QString(code).replace(macros, QStringLiteral(" ")));
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        QStringList data;
        bool interface = true;
        for (QString statement : it.value()) {
            statement = statement.remove(access).simplified();
            if (statement.isEmpty())
                continue;
            if (!notData.match(statement).hasMatch())
                data << statement;
            else if (statement.contains(QLatin1Char('(')) && !declaresNoState(statement))
                interface = false;
        }
        // An interface of pure virtual functions has no state to keep.
        if (data.isEmpty() && interface)
            continue;
        const QString privatePart =
            QStringLiteral("const std::unique_ptr<%1Private> d").arg(it.key());
        QCOMPARE(data.join(QLatin1Char('|')), privatePart);
    }
}

QTEST_MAIN(TestPublicHeaders)
#include "tst_publicheaders.moc"
