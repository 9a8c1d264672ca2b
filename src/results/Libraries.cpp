/*
 * Defines the libpq and SQLite function pointers declared in the header and fills them at run time
 * through dlopen and host::resolveFunction. Each opener holds its own mutex, so any thread may
 * call it. libpq's answers are cached per soname, failures included. SQLite is looked for only in
 * the copy already in the process, and it is asked for again on each call until it is found.
 */
#include "results/Libraries.h"

#include "host/LibraryFunctions.h"

#include <QHash>
#include <QStringList>

#include <dlfcn.h>

#include <mutex>

namespace results {

// Every pointer starts null, and none may be called before its opener has returned an empty
// answer.
#define TELKIRAN_DEFINE(name) decltype(&::name) name = nullptr;
TELKIRAN_LIBPQ_FUNCTIONS(TELKIRAN_DEFINE)
TELKIRAN_SQLITE_FUNCTIONS(TELKIRAN_DEFINE)
#undef TELKIRAN_DEFINE

namespace {

// dlerror is read right after the failed dlopen; when it has nothing to say, the soname itself
// names the failure.
QString dlopenError(const QByteArray& soname) {
    const char* why = dlerror();
    return why ? QString::fromLocal8Bit(why) : QStringLiteral("%1 cannot be opened").arg(QString::fromUtf8(soname));
}

} // namespace

QString openLibpq(const QByteArray& wanted) {
    static std::mutex mutex;
    static QHash<QByteArray, QString> answers;
    static bool opened = false;
    const QByteArray soname = wanted.isEmpty() ? QByteArrayLiteral(TELKIRAN_LIBPQ_SONAME) : wanted;
    std::lock_guard lock(mutex);
    if (const auto known = answers.constFind(soname); known != answers.cend())
        return *known;
    QString answer;
    if (void* library = dlopen(soname.constData(), RTLD_NOW | RTLD_LOCAL)) {
        // Functions are resolved into this local set first, so the shared pointers never get a
        // partial mix when some functions are missing.
        struct {
#define TELKIRAN_FIELD(name) decltype(&::name) name = nullptr;
            TELKIRAN_LIBPQ_FUNCTIONS(TELKIRAN_FIELD)
#undef TELKIRAN_FIELD
        } found;
        QStringList missing;
#define TELKIRAN_RESOLVE(name) host::resolveFunction(library, #name, found.name, missing);
        TELKIRAN_LIBPQ_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        if (!missing.isEmpty()) {
            answer = QStringLiteral("the PostgreSQL client library %1 lacks %2")
                         .arg(QString::fromUtf8(soname), missing.join(QLatin1String(", ")));
            dlclose(library);
        } else if (!opened) {
#define TELKIRAN_TAKE(name) name = found.name;
            TELKIRAN_LIBPQ_FUNCTIONS(TELKIRAN_TAKE)
#undef TELKIRAN_TAKE
            opened = true;
        }
    } else {
        answer = QStringLiteral("the PostgreSQL client library cannot be opened: %1").arg(dlopenError(soname));
    }
    answers.insert(soname, answer);
    return answer;
}

QString openSqlite() {
    static std::mutex mutex;
    static bool opened = false;
    std::lock_guard lock(mutex);
    if (opened)
        return {};
    // RTLD_NOLOAD: only the copy already in the process, the one whose
    // handles Qt's driver hands out. (Asked again later if not yet there.)
    void* library = dlopen(TELKIRAN_SQLITE_SONAME, RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return QStringLiteral("Qt's SQLite driver has not loaded %1").arg(QLatin1String(TELKIRAN_SQLITE_SONAME));
    QStringList missing;
#define TELKIRAN_RESOLVE(name) host::resolveFunction(library, #name, name, missing);
    TELKIRAN_SQLITE_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
    if (!missing.isEmpty())
        return QStringLiteral("SQLite's library %1 lacks %2")
            .arg(QLatin1String(TELKIRAN_SQLITE_SONAME), missing.join(QLatin1String(", ")));
    opened = true;
    return {};
}

} // namespace results
