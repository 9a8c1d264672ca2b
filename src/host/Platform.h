// What the window system lets the game do.
#pragma once

namespace host {

// A Wayland compositor places every window itself (a move is not a place)
// and draws window titles its own way: it trims their blanks, so a title
// that scrolls by rotating blanks and letters does not move there.
bool onWayland();

} // namespace host
