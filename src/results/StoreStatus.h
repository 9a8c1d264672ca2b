// How the record of results fares: whether exercises are being kept, and a
// Dutch sentence for the grown-ups' view when they are not.
#pragma once

#include <QString>

namespace results {

enum class StoreState {
    Opening,     // not opened yet
    Ok,          // every exercise is kept
    SetAside,    // a damaged file was renamed aside; a new one keeps the exercises
    Locked,      // another program holds the file; exercises wait in memory
    ReadOnly,    // the file may not be written; exercises wait in memory
    TooNew,      // made by a newer version; left untouched
    Unavailable, // cannot be opened or made; exercises wait in memory
    WriteFailed, // a write failed (a full disk, an input/output error); exercises wait in memory
};

struct StoreStatus {
    StoreState state = StoreState::Opening;
    QString message; // Dutch, for the grown-ups; empty when all is well
    bool keeping() const { return state == StoreState::Ok || state == StoreState::SetAside; }
};

} // namespace results
