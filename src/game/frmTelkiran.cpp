#include "game/frmTelkiran.h"

namespace game {
frmTelkiran::frmTelkiran(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("frmTelkiran")); }
} // namespace game
