// Whether the player is using the keyboard: any key puts it in use, any mouse
// press takes it out. The focus ring of a picture the player can press shows
// only while the keyboard is in use: it is for those who play with the keys.
#pragma once

#include <QObject>

namespace host {

class KeyboardUse : public QObject {
    Q_OBJECT
public:
    // Watches every event of the application while it lives.
    explicit KeyboardUse(QObject* parent = nullptr);

    bool inUse() const { return inUse_; }
    void setInUse(bool on);

signals:
    void changed(bool inUse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inUse_ = false;
};

} // namespace host
