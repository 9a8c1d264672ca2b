/*
 * Holds the player's name as a function-local static, created on first use.
 */
#include "app/Algemeen.h"

namespace Algemeen {

QString& PlayerName() {
    static QString name;
    return name;
}

} // namespace Algemeen
