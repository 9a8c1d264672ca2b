/*
 * Filters every application event so that a key press puts the keyboard in use and a mouse button
 * press takes it out; changed is emitted only when the state flips.
 */
#include "host/KeyboardUse.h"

#include <QCoreApplication>
#include <QEvent>

namespace host {

KeyboardUse::KeyboardUse(QObject* parent) : QObject(parent) {
    // With no application object yet, no filter is installed and the state changes only through
    // setInUse.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void KeyboardUse::setInUse(bool on) {
    if (inUse_ == on)
        return;
    inUse_ = on;
    emit changed(on);
}

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        setInUse(true);
    else if (event->type() == QEvent::MouseButtonPress)
        setInUse(false);
    // The event always goes on to its target; watching never swallows a key or click.
    return QObject::eventFilter(watched, event);
}

} // namespace host
