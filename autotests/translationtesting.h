#pragma once

// Translations installed while a test runs: the library's German one, or a few texts of one
// context.

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

namespace TestUtil {

/// A translator for the texts of one context (a class's tr() context, such as
/// "KIV::Common::Widgets::Controls::ColorToolButton"), installed while it lives.
class ContextTranslator : public QTranslator
{
public:
    ContextTranslator(const char *context, const QHash<QString, QString> &translations)
        : context(context)
        , translations(translations)
    {
        QCoreApplication::installTranslator(this);
    }
    ~ContextTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (this->context != context)
            return QString();
        return translations.value(QString::fromUtf8(sourceText));
    }

private:
    QByteArray context;
    QHash<QString, QString> translations;
};

/// The library's embedded German translation, installed while this lives. `loaded` is false when
/// the translation could not be loaded (then nothing is installed).
class GermanTranslation
{
public:
    GermanTranslation()
        : loaded(translator.load(QLocale(QLocale::German, QLocale::Germany),
                                 QStringLiteral("kivcommonwidgets"), QStringLiteral("_"),
                                 QStringLiteral(":/translations")))
    {
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~GermanTranslation() { QCoreApplication::removeTranslator(&translator); }
    GermanTranslation(const GermanTranslation &) = delete;
    GermanTranslation &operator=(const GermanTranslation &) = delete;

    QTranslator translator;
    const bool loaded;
};

} // namespace TestUtil
