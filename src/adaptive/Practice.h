// The practice at the child's level as the game plays it: the ratings of the
// child at the computer and of the sums, held on the game's thread, moved by
// each ending and asked for the next sum. Choosing reads these few numbers
// only, never the record.
#pragma once

#include "adaptive/ClassDifficulty.h"
#include "adaptive/Ratings.h"
#include "game/SumChooser.h"

#include <QObject>
#include <QString>

#include <vector>

namespace adaptive {

class Practice : public QObject, public game::SumChooser {
    Q_OBJECT
public:
    explicit Practice(QObject* parent = nullptr);

    // The child whose answers count from now on: a new child on the sums as
    // rated so far, until load() brings what the record knows of it.
    void startChild(const QString& child);
    // The ratings as the record holds them; answers of this child that came
    // in meanwhile are laid over them again. Another child's are ignored.
    void load(const QString& child, const ItemRatings& items, const ChildRating& rating);
    // An exercise of the current child ended (or was left).
    void answered(const Answer& answer);
    // What the class's computers learnt (from the classroom server): the
    // choice uses the sums' difficulties reshaped by it from now on.
    void setClass(const ClassCounts& counts);

    game::Sum nextSum(host::Random& random) override;

    const QString& childName() const { return name_; }
    const ChildRating& child() const { return child_; }
    // The sums as the choice sees them: this computer's ratings reshaped by the class's.
    const ItemRatings& items() const { return items_; }
    // This computer's own ratings of the sums, as the record keeps them.
    const ItemRatings& ownItems() const { return own_; }
    bool loaded() const { return loaded_; }

private:
    QString name_;
    // The child and the sums move as in the record, on this computer's
    // ratings only: the class's counts change the choice, never what is kept.
    ItemRatings own_ = priorItems();
    ClassCounts class_;
    ItemRatings items_ = own_;
    ChildRating child_ = newChild(own_);
    bool loaded_ = false;
    // Answers since startChild, until load().
    std::vector<Answer> sinceStart_;
};

} // namespace adaptive
