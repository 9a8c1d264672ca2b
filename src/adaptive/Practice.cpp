/*
 * Keeps one child's rating and the local sum ratings on the game's thread, updating both per
 * answer. It recomputes the class-blended difficulties that nextSum chooses from after every
 * change.
 */
#include "adaptive/Practice.h"

namespace adaptive {

Practice::Practice(QObject* parent) : QObject(parent) {}

void Practice::startChild(const QString& child) {
    name_ = child;
    child_ = newChild(own_);
    loaded_ = false;
    sinceStart_.clear();
}

void Practice::load(const QString& child, const ItemRatings& items, const ChildRating& rating) {
    if (child != name_)
        return;
    own_ = items;
    child_ = rating;
    // Answers that arrived before the record loaded are replayed in order on top of it, so none
    // are lost.
    for (const Answer& a : sinceStart_)
        update(child_, own_, a);
    sinceStart_.clear();
    loaded_ = true;
    items_ = withClass(own_, class_);
}

void Practice::answered(const Answer& answer) {
    update(child_, own_, answer);
    if (!loaded_)
        sinceStart_.push_back(answer);
    // The blend is refreshed after each answer because own_ just moved.
    items_ = withClass(own_, class_);
}

void Practice::setClass(const ClassCounts& counts) {
    class_ = counts;
    items_ = withClass(own_, class_);
}

game::Sum Practice::nextSum(host::Random& random) {
    const Item item = choose(child_, items_, random);
    return {item.target, item.summands};
}

} // namespace adaptive
