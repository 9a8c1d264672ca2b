// The main screen: the playing surface and the whole state of a game.
#pragma once

#include <QWidget>

namespace game {

class frmTelkiran : public QWidget {
    Q_OBJECT
public:
    explicit frmTelkiran(QWidget* parent = nullptr);
};

} // namespace game
