#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quorndel::framework {

// Says a text to a screen reader without a focus move of its own, for what a sighted player sees
// change on the screen: the screen reader speaks it with the control that has the focus.
//
// The toolkit has no announcement of its own here, so the text becomes the description of the
// control that has the focus, until the focus leaves it; then the control's own description is
// back. A screen reader presents a focused control with its description, after its name and
// role (Orca: "第一位数字 text. 1234 1A1B 你已猜了 1 次."), and reads it again when asked
// where the player is. A change of the description alone is not spoken: Qt 6.4 sends the control
// instead of the text with the change, which Orca cannot present.
// Does nothing when no control of the program has the focus or the text is empty.
void announce(const QString& text);

// Hears every announcement as it is made, with the control that carried it; for tests, which run
// where no screen reader listens. Null: nobody else hears them.
void setAnnouncementListener(std::function<void(QWidget* control, const QString& text)> listener);

} // namespace quorndel::framework
