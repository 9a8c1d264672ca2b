// The C libraries opened at run time (the sound's, the voice's, PostgreSQL's
// and SQLite's): each function of a library's table is looked up by its own
// name into a pointer of its own type.
#pragma once

#include <QString>
#include <QStringList>

#include <dlfcn.h>

namespace host {

// Looks `name` up in `library` into `function`; where the library lacks it,
// `function` is null and the name is added to `missing`.
template <typename Function>
void resolveFunction(void* library, const char* name, Function& function, QStringList& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        missing << QString::fromLatin1(name);
}

} // namespace host
