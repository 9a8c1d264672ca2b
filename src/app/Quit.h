// The texts of the quit question.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace app {

inline QString quitQuestion() { return QCoreApplication::translate("app::Quit", "Wil je de 10 hoogste scores zien ?"); }
inline QString quitTitle() { return QCoreApplication::translate("app::Quit", "EINDE VAN 'TELKIRAN'."); }

} // namespace app
