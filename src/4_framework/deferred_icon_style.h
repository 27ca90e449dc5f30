// The widget style in use (the desktop's, or one the player chose), with one change nobody sees:
// the icon of a menu bar's extension button (the button that appears when the menus do not fit on
// the bar, which the game's always do) is read when the button is first drawn, not when each menu
// bar is made. Reading that icon file loads every image format plugin of the toolkit, a cost the
// start would otherwise pay for a button it never shows.
#pragma once

namespace quorndel::framework {

// Puts the style in use behind the deferral, once per process;
// to be called before the first window is made.
void deferExtensionButtonIcons();

} // namespace quorndel::framework
