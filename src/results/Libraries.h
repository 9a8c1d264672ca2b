// The database client libraries, opened at run time rather than at exec:
// libpq brings some twenty libraries of its own (TLS, Kerberos, LDAP), and
// neither it nor SQLite is needed before the splash is on screen. libpq is
// opened by the classroom sender's thread and the server export; SQLite is
// the copy Qt's driver has already loaded for the record, never a second one
// (the driver's handles belong to it). Each pointer carries the function's
// own name, so code in namespace results calls them as usual.
#pragma once

#include <QByteArray>
#include <QString>

#include <libpq-fe.h>
#include <sqlite3.h>

#define TELKIRAN_LIBPQ_FUNCTIONS(X)                                                                                   \
    X(PQclear) X(PQconnectdb) X(PQconnectPoll) X(PQconnectStart) X(PQconninfoFree) X(PQconninfoParse) X(PQconsumeInput)           \
    X(PQerrorMessage) X(PQfinish) X(PQflush) X(PQfreemem) X(PQgetCopyData) X(PQgetResult) X(PQgetvalue)            \
    X(PQisBusy) X(PQntuples) X(PQresultErrorField) X(PQresultStatus) X(PQsendQuery) X(PQsendQueryParams)           \
    X(PQsetnonblocking) X(PQsocket) X(PQstatus)
#define TELKIRAN_SQLITE_FUNCTIONS(X)                                                                                  \
    X(sqlite3_column_blob) X(sqlite3_column_bytes) X(sqlite3_column_int) X(sqlite3_column_int64)                   \
    X(sqlite3_column_text) X(sqlite3_errmsg) X(sqlite3_finalize) X(sqlite3_prepare_v2) X(sqlite3_step)

namespace results {

#define TELKIRAN_DECLARE(name) extern decltype(&::name) name;
TELKIRAN_LIBPQ_FUNCTIONS(TELKIRAN_DECLARE)
TELKIRAN_SQLITE_FUNCTIONS(TELKIRAN_DECLARE)
#undef TELKIRAN_DECLARE

// Opens libpq, from any thread; empty when every function was found, else
// why not, in words fit for a log. `soname` empty: the libpq of the build.
// Each name is tried once; the functions are those of the first that opened.
QString openLibpq(const QByteArray& soname = {});
// Finds SQLite as Qt's driver loaded it; empty when found, else why not.
QString openSqlite();

} // namespace results
