#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quorndel::framework {

// Says a text to a screen reader without moving the focus, for what a sighted player sees change
// on the screen while the focus stays where it is.
//
// The toolkit has no announcement of its own here, so the text becomes, for a moment, the
// description of the control that has the focus: screen readers speak a change of the focused
// control's description (Orca does), and the change carries the text. The description is put
// back at once, so moving to that control later reads it as before, without the old text.
// Does nothing when no control of the program has the focus or the text is empty.
void announce(const QString& text);

// Hears every announcement as it is made, with the control that carried it; for tests, which run
// where no screen reader listens. Null: nobody else hears them.
void setAnnouncementListener(std::function<void(QWidget* control, const QString& text)> listener);

} // namespace quorndel::framework
