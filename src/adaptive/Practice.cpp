#include "adaptive/Practice.h"

namespace adaptive {

Practice::Practice(QObject* parent) : QObject(parent) {}

void Practice::startChild(const QString& child) {
    name_ = child;
    child_ = newChild(items_);
    loaded_ = false;
    sinceStart_.clear();
}

void Practice::load(const QString& child, const ItemRatings& items, const ChildRating& rating) {
    if (child != name_)
        return;
    items_ = items;
    child_ = rating;
    for (const Answer& a : sinceStart_)
        update(child_, items_, a);
    sinceStart_.clear();
    loaded_ = true;
}

void Practice::answered(const Answer& answer) {
    update(child_, items_, answer);
    if (!loaded_)
        sinceStart_.push_back(answer);
}

game::Sum Practice::nextSum(host::Random& random) {
    const Item item = choose(child_, items_, random);
    return {item.target, item.summands};
}

} // namespace adaptive
