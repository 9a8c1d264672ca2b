/*
 * Switches the running program's language. apply resolves the wanted code through find, removes
 * the translators it installed before, installs Qt's base translation and then the game's own,
 * sets the default locale and the layout direction, and records the code as a property on the
 * application, which current reads back. The translators are found again by their object name
 * among the application's direct children, so no separate list is kept.
 */
#include "language/Translation.h"

#include "host/Folders.h"
#include "language/Languages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace language {
namespace {

// Kept on the application object, so current() and a repeated apply see the code in use without a
// variable of their own.
constexpr const char* kCurrentProperty = "telkiranLanguage";

// The translators live as children of the application, so they go with it.
QList<QTranslator*> installed() {
    QList<QTranslator*> found;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        for (QTranslator* t : app->findChildren<QTranslator*>(QStringLiteral("telkiranTranslator"),
                                                              Qt::FindDirectChildrenOnly))
            found << t;
    }
    return found;
}

// A translator whose file fails to load or install is deleted at once, so installed() only ever
// finds ones that are in use.
void install(const QString& file, const QString& folder) {
    QCoreApplication* app = QCoreApplication::instance();
    auto* translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("telkiranTranslator"));
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return;
    delete translator;
}

} // namespace

QString translationsFolder() { return host::programFolder() + QStringLiteral("/Taal"); }

QString apply(const QString& wanted) {
    const Language* language = find(wanted);
    const QString code = QString::fromLatin1(language ? language->code : kSourceCode);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return code;
    // Same code with its translators still in place: nothing is read again. When both files failed
    // to load, installed() is empty and the same code is applied afresh each time.
    if (app->property(kCurrentProperty).toString() == code && !installed().isEmpty())
        return code;
    for (QTranslator* old : installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    // Qt's own first: the game's translation, installed last, is asked first.
    install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(QStringLiteral("telkiran_") + code, translationsFolder());
    QLocale::setDefault(locale(code));
    if (qobject_cast<QGuiApplication*>(app))
        QGuiApplication::setLayoutDirection(locale(code).textDirection());
    app->setProperty(kCurrentProperty, code);
    return code;
}

QString current() {
    const QCoreApplication* app = QCoreApplication::instance();
    // With no application, or before any apply, the property is empty and Dutch is reported.
    const QString code = app ? app->property(kCurrentProperty).toString() : QString();
    return code.isEmpty() ? QString::fromLatin1(kSourceCode) : code;
}

} // namespace language
