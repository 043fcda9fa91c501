/*
 * Loads Qt's qtbase translation for the language from Qt's installed translations and installs it
 * into the application; a failed load gives null and installs nothing.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::unique_ptr<QTranslator> translateQt(const std::string& language) {
    auto translator = std::make_unique<QTranslator>();
    const QLocale locale(QString::fromStdString(language));
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
